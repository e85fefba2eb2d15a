#include "demo/actors/primitives.h"
#include "demo/actors/revolver_parts.h"
#include "demo/actors/weapon_atlas.h"
#include "demo/actors/weapon_rig.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

namespace {

void add_block(Mesh& m, realo lo, realo hi, const PixelRect& rect) {
    add_box(m, translation((lo + hi) * 0.5), (hi - lo) * 0.5, wa::uv(rect));
}

void add_tilted(Mesh& m, realo centre, double tilt, realo half, const PixelRect& rect) {
    add_box(m, {rot_z(tilt), centre}, half, wa::uv(rect));
}

// The frame around the drums: top strap, bottom strap, the front piece
// under the barrel, and a round recoil shield a little smaller than the
// drums so their fluted sides show round it.
void add_cylinder_window(Mesh& m, const GunBox& d) {
    const double ay = kBarrelAxisY, az = kBarrelAxisZ, w = 0.0058;
    add_block(m, {d.lo.x - 0.002, ay + 0.0045, az - w}, {d.hi.x + 0.006, ay + 0.0095, az + w},
              wa::kBlued);
    add_block(m, {d.lo.x - 0.012, d.lo.y - 0.006, az - w}, {d.hi.x + 0.006, d.lo.y + 0.001, az + w},
              wa::kBlued);
    add_block(m, {d.lo.x - 0.012, d.lo.y - 0.006, az - w}, {d.lo.x - 0.001, ay - 0.0065, az + w},
              wa::kBlued);
    const realo c = (d.lo + d.hi) * 0.5;
    const double r = kDrumRadius * 0.92, ry = (d.hi.y - d.lo.y) * 0.5 * 0.92;
    LoftStyle style;
    style.sides = 12;
    style.side_uv = wa::uv(wa::kBlued);
    style.cap_uv = wa::uv(wa::kWorn);
    style.first_cap_uv = wa::uv(wa::kWorn);
    add_loft(m,
             {{{d.hi.x + 0.0005, c.y, c.z}, ry, r, {0, 1, 0}, {0, 0, 1}},
              {{d.hi.x + 0.0065, c.y, c.z}, ry, r, {0, 1, 0}, {0, 0, 1}}},
             style);
}

// Behind the drums: the hammer's housing with the hammer, and the body
// above the grip that carries the screw.
void add_action(Mesh& m, const GunBox& d) {
    const double ay = kBarrelAxisY, az = kBarrelAxisZ;
    add_block(m, {d.hi.x + 0.006, d.lo.y + 0.004, az - 0.0062},
              {d.hi.x + 0.022, ay + 0.004, az + 0.0062}, wa::kBlued);
    add_block(m, {d.hi.x - 0.016, d.lo.y - 0.016, az - 0.0075},
              {d.hi.x + 0.022, d.lo.y - 0.005, az + 0.0075}, wa::kBlued);
    add_tilted(m, {d.hi.x + 0.019, ay + 0.009, az}, -32, {0.0030, 0.0080, 0.0030}, wa::kWorn);
    add_tilted(m, {d.hi.x + 0.025, ay + 0.0150, az}, -70, {0.0020, 0.0048, 0.0036}, wa::kWorn);
}

void add_trigger(Mesh& m, const GunBox& d) {
    const double az = kBarrelAxisZ;
    add_block(m, {d.lo.x + 0.006, d.lo.y - 0.034, az - 0.003},
              {d.lo.x + 0.010, d.lo.y - 0.006, az + 0.003}, wa::kBlued);
    add_block(m, {d.lo.x + 0.006, d.lo.y - 0.038, az - 0.003},
              {d.hi.x - 0.002, d.lo.y - 0.034, az + 0.003}, wa::kBlued);
    add_tilted(m, trigger_point(), 12, {0.0025, 0.010, 0.0028}, wa::kWorn);
}

}  // namespace

Mesh frame_mesh() {
    const GunBox d = drum_span();
    Mesh m;
    add_cylinder_window(m, d);
    add_action(m, d);
    add_trigger(m, d);
    return m;
}

}  // namespace umo::demo::actors
