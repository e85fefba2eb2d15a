#include "demo/actors/hand_parts.h"
#include "demo/actors/hands.h"
#include "demo/actors/primitives.h"
#include "demo/actors/weapon_atlas.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

Mesh leg_mesh() {
    Mesh m;
    // Thigh and shin in one trouser leg, a little bent at the knee.
    add_limb(m,
             {{{0, 0.06, 0.0}, 0.080, 0.075},
              {{0, -0.20, -0.01}, 0.068, 0.064},
              {{0, -0.42, -0.025}, 0.056, 0.054},
              {{0, -0.62, -0.01}, 0.050, 0.048},
              {{0, -0.76, 0.0}, 0.046, 0.045}},
             {0, 0, -1}, wa::uv(wa::kCloth), wa::uv(wa::kCloth));
    // The shoe from heel to toe cap, laced on top, and the sole the kick shows.
    LoftStyle shoe;
    shoe.sides = 10;
    shoe.side_uv = wa::uv(wa::kShoe);
    shoe.cap_uv = wa::uv(wa::kShoe);
    shoe.first_cap_uv = wa::uv(wa::kShoe);
    const realo across{1, 0, 0}, up{0, 1, 0};
    add_loft(m,
             {{{0, -0.800, 0.055}, 0.040, 0.042, across, up},
              {{0, -0.795, 0.000}, 0.048, 0.052, across, up},
              {{0, -0.822, -0.080}, 0.050, 0.032, across, up},
              {{0, -0.828, -0.140}, 0.040, 0.024, across, up},
              {{0, -0.830, -0.158}, 0.024, 0.015, across, up}},
             shoe);
    add_box(m, translation({0, -0.852, -0.05}), {0.043, 0.008, 0.1}, wa::uv(wa::kSole));
    return m;
}

}  // namespace umo::demo::actors
