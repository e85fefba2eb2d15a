#include "demo/actors/hand_parts.h"
#include "demo/actors/hands.h"
#include "demo/actors/weapon_atlas.h"

namespace umo::actors {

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
    // The shoe: its upper, and the sole that the kick shows.
    add_box(m, translation({0, -0.80, -0.045}), {0.048, 0.045, 0.105}, wa::uv(wa::kShoe));
    add_box(m, translation({0, -0.853, -0.05}), {0.052, 0.009, 0.115}, wa::uv(wa::kSole));
    return m;
}

}  // namespace umo::actors
