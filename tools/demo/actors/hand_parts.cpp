/*
 * Wraps add_loft with fixed side counts and atlas regions for each body part.
 */
#include "demo/actors/hand_parts.h"

#include "demo/actors/weapon_atlas.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

void add_digit(Mesh& m, const std::vector<TubeJoint>& joints, realo up) {
    LoftStyle style;
    style.sides = 6;
    // Half of the 60 degree step, so a flat side rather than an edge faces the ring's first axis.
    style.phase_degrees = 30;
    style.side_uv = wa::uv(wa::kKnuckle);
    // cap_uv closes the last joint, so joints must run from the knuckle to the tip for the nail to
    // land there.
    style.cap_uv = wa::uv(wa::kNail);
    style.first_cap_uv = wa::uv(wa::kSkin);
    add_loft(m, tube_rings(joints, up), style);
}

void add_limb(Mesh& m, const std::vector<TubeJoint>& joints, realo up, const UvRect& side,
              const UvRect& cap) {
    LoftStyle style;
    style.sides = 8;
    style.side_uv = side;
    style.cap_uv = cap;
    style.first_cap_uv = cap;
    add_loft(m, tube_rings(joints, up), style);
}

void add_palm(Mesh& m, const std::vector<Ring>& rings) {
    LoftStyle style;
    style.sides = 8;
    // Half of the 45 degree step: flat sides face both ring axes.
    style.phase_degrees = 22.5;
    style.side_uv = wa::uv(wa::kSkin);
    style.cap_uv = wa::uv(wa::kSkin);
    style.first_cap_uv = wa::uv(wa::kSkin);
    add_loft(m, rings, style);
}

}  // namespace umo::demo::actors
