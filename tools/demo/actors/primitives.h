#pragma once

#include <cstdint>
#include <vector>

#include "demo/actors/mesh.h"
#include "demo/canvas.h"

namespace umo::demo::actors {

// A rectangle of a texture atlas in GL coordinates (t upwards).
struct UvRect {
    double s0 = 0, t0 = 0, s1 = 1, t1 = 1;
    // (u, v) in 0..1 across the rectangle.
    Uv at(double u, double v) const { return {s0 + (s1 - s0) * u, t0 + (t1 - t0) * v}; }
};

// Where region r of a size x size atlas lies in texture coordinates.
UvRect atlas_uv(const PixelRect& r, int32_t size);

// A box of half extents half, placed by place; each of its six faces has its
// own points (hard edges) and shows the whole of rect.
void add_box(Mesh& mesh, const Transform& place, realo half, const UvRect& rect);

// One cross-section of a loft: an ellipse about center with radius ra along
// axis_a and rb along axis_b (unit vectors across the loft).
struct Ring {
    realo center;
    double ra = 0, rb = 0;
    realo axis_a{1, 0, 0};
    realo axis_b{0, 0, 1};
};

struct LoftStyle {
    int32_t sides = 8;
    double phase_degrees = 0;  // angle of the first side point, from axis_a to axis_b
    // Radius factor per side point (for flutes); points beyond the list: 1.
    std::vector<double> side_scale;
    UvRect side_uv;
    UvRect cap_uv;        // the last ring's cap
    UvRect first_cap_uv;  // the first ring's cap
    bool cap_first = true;
    bool cap_last = true;
};

// The points of a loft, ring by ring (cap points belong to their end ring),
// so that a caller can bind each ring to a bone.
struct LoftPoints {
    std::vector<std::vector<int32_t>> rings;
};

// A closed tube through the rings with smooth sides and flat caps. The side
// texture runs around the tube in s and along it in t.
LoftPoints add_loft(Mesh& mesh, const std::vector<Ring>& rings, const LoftStyle& style);

// A joint of a bent tube (a finger, an arm): centre and radii across it.
struct TubeJoint {
    realo center;
    double ra = 0, rb = 0;
};

// Rings through the joints, each square to the path; axis_a starts square to
// the path and to up, and turns with the path without twisting.
std::vector<Ring> tube_rings(const std::vector<TubeJoint>& joints, realo up);

}  // namespace umo::demo::actors
