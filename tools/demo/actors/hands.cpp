/*
 * Models both hands and forearms round the revolver's grip. Fingers and palms are placed along the
 * grip's own axes, while the thumbs follow the drum's box and the right forefinger follows the
 * trigger point, so these parts move with the gun's dimensions. Each hand collects its tubes and
 * lofts in one mesh, and overlapping parts are simply left to run into each other.
 */
#include "demo/actors/hands.h"

#include <cmath>
#include <numbers>

#include "demo/actors/hand_parts.h"
#include "demo/actors/revolver_parts.h"
#include "demo/actors/weapon_atlas.h"
#include "demo/actors/weapon_rig.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

namespace {

// A point on an ellipse round the grip, angle 0 at the front strap and 90
// on the left, extra beyond the grip's surface.
realo around(const GripAxes& g, double along, double angle, double extra) {
    const double a = angle * std::numbers::pi / 180.0;
    // extra widens both half axes, so it is the exact distance from the surface at 0, 90, 180 and
    // 270 degrees and close to it between them.
    return g.top + g.down * along + g.front * ((g.half_depth + extra) * std::cos(a)) +
           g.left * ((g.half_width + extra) * std::sin(a));
}

// A finger wrapped round the grip at height along, from the knuckle angle
// to the tip angle.
void add_wrapped_finger(Mesh& m, const GripAxes& g, double along, double from, double to,
                        double extra, double radius) {
    std::vector<TubeJoint> joints;
    joints.reserve(4);
    for (int i = 0; i < 4; ++i) {
        // Each joint is 8 percent of the base radius thinner than the one before, which leaves the
        // tip at 0.76 of radius.
        const double r = radius * (1.0 - 0.08 * i);
        // The four joints split the arc evenly: from -125 to 62 they stand at about -125, -62.7,
        // -0.3 and 62 degrees.
        joints.push_back({around(g, along, from + (to - from) * i / 3.0, extra), r, r});
    }
    add_digit(m, joints, g.down);
}

void add_right_fingers(Mesh& m, const GripAxes& g) {
    const double along[] = {0.026, 0.043, 0.059};
    const double radius[] = {0.0086, 0.0081, 0.0071};
    // Passing the radius as extra too lays the finger's underside on the grip instead of sinking
    // its centre line into it. The arc starts behind on the right and passes the front strap to
    // the left.
    for (int i = 0; i < 3; ++i) add_wrapped_finger(m, g, along[i], -125, 62, radius[i], radius[i]);
    const realo t = trigger_point();
    // Only the knuckle sits on the grip; the other three joints are offsets from the trigger
    // point.
    add_digit(m,
              {{around(g, 0.008, -118, 0.0086), 0.0086, 0.0086},
               {t + realo{0.011, 0.004, -0.011}, 0.0082, 0.0082},
               {t + realo{-0.001, -0.001, -0.007}, 0.0076, 0.0076},
               {t + realo{-0.004, -0.006, 0.001}, 0.0068, 0.0068}},
              g.down);
}

void add_right_thumb_and_palm(Mesh& m, const GripAxes& g) {
    const GunBox d = drum_span();
    const double z = kBarrelAxisZ + 0.0075;
    add_digit(m,
              {{around(g, -0.002, 160, 0.006), 0.0105, 0.0105},
               {{d.hi.x + 0.000, d.lo.y - 0.002, z + 0.0065}, 0.0095, 0.0095},
               {{d.hi.x - 0.018, d.lo.y - 0.001, z + 0.0068}, 0.0085, 0.0085},
               {{d.lo.x + 0.004, d.lo.y - 0.001, z + 0.0062}, 0.0075, 0.0075}},
              g.down);
    std::vector<Ring> palm;
    for (double along : {-0.010, 0.012, 0.045, 0.068}) {
        // The palm's centre is shifted backwards and to the right, so it is thickest behind the
        // grip, where the fingers start.
        const realo c = g.top + g.down * along + g.front * -0.006 + g.left * -0.006;
        palm.push_back({c, g.half_depth + 0.009, g.half_width + 0.0075, g.front, g.left});
    }
    add_palm(m, palm);
}

void add_forearm(Mesh& m, realo wrist, realo direction, realo up) {
    std::vector<TubeJoint> joints;
    joints.reserve(4);
    const double along[] = {0, 0.05, 0.16, 0.36};
    const double radius[] = {0.017, 0.020, 0.025, 0.030};
    for (int i = 0; i < 4; ++i) {
        // The ring is a quarter wider on its first axis, which makes the arm oval: 0.02125 by
        // 0.017 at the wrist.
        joints.push_back({wrist + direction * along[i], radius[i] * 1.25, radius[i]});
    }
    add_limb(m, joints, up, wa::uv(wa::kForearm), wa::uv(wa::kSkin));
}

}  // namespace

Mesh right_hand_mesh() {
    const GripAxes g = grip_axes();
    Mesh m;
    add_right_fingers(m, g);
    add_right_thumb_and_palm(m, g);
    const realo wrist = g.top + g.down * 0.05 + g.front * -0.01 + g.left * -0.01;
    // The direction is normalized because add_forearm multiplies it by distances. The wrist lies
    // within the palm's stretch along the grip, so the joint shows no gap.
    add_forearm(m, wrist, normalized({0.62, -0.55, -0.14}), g.left);
    return m;
}

namespace {

void add_left_fingers(Mesh& m, const GripAxes& g) {
    const double along[] = {0.030, 0.046, 0.061, 0.075};
    const double radius[] = {0.0080, 0.0082, 0.0078, 0.0068};
    for (int i = 0; i < 4; ++i) {
        // The left fingers wrap the opposite way, from the left past the front to the right. The
        // added 0.016 is about the thickness of a right finger (2 * 0.0081), which leaves room for
        // those underneath.
        add_wrapped_finger(m, g, along[i], 118, -50, 0.016 + radius[i], radius[i]);
    }
}

void add_left_thumb_and_palm(Mesh& m, const GripAxes& g) {
    const GunBox d = drum_span();
    const double z = kBarrelAxisZ + 0.0075;
    std::vector<Ring> palm;
    for (double along : {0.014, 0.034, 0.060, 0.084}) {
        // The palm is a thin plate on the left: its centre is 0.021 beyond the grip and its half
        // thickness 0.009, so the inner face stays 0.012 clear of the grip.
        const realo c = g.top + g.down * along + g.front * -0.002 + g.left * (g.half_width + 0.021);
        palm.push_back({c, g.half_depth + 0.012, 0.009, g.front, g.left});
    }
    add_palm(m, palm);
    add_digit(m,
              {{g.top + g.down * 0.018 + g.front * 0.004 + g.left * (g.half_width + 0.02), 0.0105,
                0.0105},
               {{d.hi.x - 0.004, d.lo.y - 0.013, z + 0.0088}, 0.0095, 0.0095},
               {{d.hi.x - 0.022, d.lo.y - 0.014, z + 0.0080}, 0.0085, 0.0085},
               {{d.lo.x + 0.008, d.lo.y - 0.013, z + 0.0072}, 0.0075, 0.0075}},
              g.down);
}

}  // namespace

Mesh left_hand_mesh() {
    const GripAxes g = grip_axes();
    Mesh m;
    add_left_fingers(m, g);
    add_left_thumb_and_palm(m, g);
    const realo wrist = g.top + g.down * 0.07 + g.front * -0.006 + g.left * (g.half_width + 0.02);
    add_forearm(m, wrist, normalized({0.55, -0.58, 0.3}), g.front);
    return m;
}

}  // namespace umo::demo::actors
