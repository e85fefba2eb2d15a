/*
 * Builds the revolver's barrel, drum, grip and screw as lofts: each builder lists rings, picks
 * atlas regions and hands both to add_loft. drum_span derives a box from the rig's rest pose, and
 * the trigger point, grip axis and screw are offsets from its corners, so they follow when the
 * drums move in the rig. Barrel and drum are made in their own parts' frames and don't use that
 * box.
 */
#include "demo/actors/revolver_parts.h"

#include <algorithm>

#include "demo/actors/primitives.h"
#include "demo/actors/weapon_atlas.h"
#include "demo/actors/weapon_rig.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

GunBox drum_span() {
    // These offsets are the drums' centres, because drum_mesh is built about its part's origin.
    const realo a = part_to_gun(kTrommel1).offset, b = part_to_gun(kTrommel2).offset;
    const realo r{kDrumHalfLength, kDrumRadius, kDrumRadius};
    return {realo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - r,
            realo{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + r};
}

realo trigger_point() {
    const GunBox d = drum_span();
    return {d.lo.x + 0.024, d.lo.y - 0.018, kBarrelAxisZ};
}

namespace {

// Uses only the y and z of axis; side point 0 of the loft lies towards +y.
Ring ring_x(double x, realo axis, double r) {
    return {{x, axis.y, axis.z}, r, r, {0, 1, 0}, {0, 0, 1}};
}

}  // namespace

Mesh barrel_mesh() {
    // Twelve sides, so the second copy (turned by 60 degrees) falls on it.
    const realo axis = barrel_axis_in_lauf();
    const double l = kBarrelLength;
    const std::vector<Ring> rings{
        ring_x(-l, axis, 0.0080),         ring_x(-l + 0.005, axis, 0.0080),
        ring_x(-l + 0.006, axis, 0.0072), ring_x(-0.018, axis, 0.0076),
        ring_x(-0.013, axis, 0.0090),     ring_x(0.0, axis, 0.0090),
    };
    LoftStyle style;
    style.sides = 12;
    style.side_uv = wa::uv(wa::kBarrel);
    style.cap_uv = wa::uv(wa::kBlued);
    // The first ring is the muzzle end, at -kBarrelLength, so the first cap carries the bore.
    style.first_cap_uv = wa::uv(wa::kBore);
    Mesh m;
    add_loft(m, rings, style);
    return m;
}

Mesh drum_mesh() {
    // Six chambers at 0, 60, ... degrees with a flute between each pair.
    LoftStyle style;
    style.sides = 24;
    for (int32_t k = 0; k < style.sides; ++k) {
        // Points are 15 degrees apart, so the pattern repeats every 60 degrees: k = 4 is a chamber
        // at 60 degrees with full radius, k = 6 a flute at 90 degrees with 0.84 * 0.0175 = 0.0147.
        const int32_t f = k % 4;
        style.side_scale.push_back(f == 2 ? 0.84 : (f == 0 ? 1.0 : 0.95));
    }
    style.side_uv = wa::uv(wa::kDrumSide);
    style.cap_uv = wa::uv(wa::kDrumFace);
    style.first_cap_uv = wa::uv(wa::kDrumFace);
    const double h = kDrumHalfLength, r = kDrumRadius;
    const realo c{};
    const std::vector<Ring> rings{ring_x(-h, c, r * 0.9), ring_x(-h + 0.002, c, r),
                                  ring_x(h - 0.002, c, r), ring_x(h, c, r * 0.9)};
    Mesh m;
    add_loft(m, rings, style);
    return m;
}

GripAxes grip_axes() {
    const GunBox d = drum_span();
    const realo top{d.hi.x + 0.008, d.lo.y - 0.004, kBarrelAxisZ};
    const realo bottom{d.hi.x + 0.036, d.lo.y - 0.095, kBarrelAxisZ};
    const realo down = normalized(bottom - top);
    const realo left{0, 0, 1};
    // down has no z part, so it is square to left and the cross product is already a unit vector,
    // pointing towards the muzzle (-x).
    return {top, down, cross(down, left), left, 0.015, 0.0078, length(bottom - top)};
}

Mesh grip_mesh() {
    const GripAxes g = grip_axes();
    std::vector<Ring> rings;
    // One entry per ring in all three lists. The grip starts above top to overlap the frame's
    // body; g.length must stay above 0.069 or the rings run out of order.
    const double along[] = {-0.004, 0.03, 0.065, g.length - 0.004, g.length};
    const double depth[] = {0.014, 0.015, 0.0158, 0.0165, 0.0145};
    const double width[] = {0.0074, 0.0078, 0.0080, 0.0082, 0.0070};
    rings.reserve(5);
    for (int i = 0; i < 5; ++i) {
        rings.push_back({g.top + g.down * along[i], depth[i], width[i], g.front, g.left});
    }
    LoftStyle style;
    style.sides = 10;
    style.side_uv = wa::uv(wa::kGrip);
    style.cap_uv = wa::uv(wa::kWorn);
    style.first_cap_uv = wa::uv(wa::kWorn);
    Mesh m;
    add_loft(m, rings, style);
    return m;
}

Mesh screw_mesh() {
    // A screw head on the left of the frame, behind the trigger.
    const GunBox d = drum_span();
    const double x = d.hi.x - 0.004, y = d.lo.y - 0.012;
    // Matches the left face of the body block in add_action: the first ring is sunk 0.002 into it
    // and the head stands out 0.0012.
    const double z = kBarrelAxisZ + 0.0075;
    LoftStyle style;
    style.sides = 8;
    style.side_uv = wa::uv(wa::kWorn);
    style.cap_uv = wa::uv(wa::kScrewHead);
    style.first_cap_uv = wa::uv(wa::kWorn);
    const realo ax{1, 0, 0}, ay{0, 1, 0};
    const std::vector<Ring> rings{{{x, y, z - 0.002}, 0.0032, 0.0032, ax, ay},
                                  {{x, y, z + 0.0008}, 0.0032, 0.0032, ax, ay},
                                  {{x, y, z + 0.0012}, 0.0026, 0.0026, ax, ay}};
    Mesh m;
    add_loft(m, rings, style);
    return m;
}

}  // namespace umo::demo::actors
