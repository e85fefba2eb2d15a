/*
 * Works out which opaque objects can be drawn ahead of others without changing a pixel. inner_box
 * finds the empty space inside a mesh, place turns it and the shape into world bounds, nearer
 * compares two such placements, and sink reorders indices by its answers. begin_frame has to run
 * first, because place and nearer use the eye and projection values it stores. Where the proof
 * fails, the pair keeps its order.
 */
#include "render/nearer_first.h"

#include <algorithm>
#include <cmath>

#include "scene/objekt.h"

namespace umo {

namespace {

using Vec = std::array<double, 3>;

Vec sub(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Corner points count from 1, and the caller has to check the range first. The casts give the
// single-precision values that glVertex3f receives.
Vec point(const TObjekt& o, const Corner& c) {
    const realo& p = o.punkte[static_cast<size_t>(c.point) - 1];
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

Vec apply(const Matrix4& m, const Vec& p) {
    Vec r{};
    for (int row = 0; row < 3; ++row) {
        r[static_cast<size_t>(row)] =
            m.at(row, 0) * p[0] + m.at(row, 1) * p[1] + m.at(row, 2) * p[2] + m.at(row, 3);
    }
    return r;
}

// How far p lies within b's inner box (negative: outside).
double within(const Placement& b, const Vec& p) {
    // The least distance to the six sides: in a box from 0 to 10 on each axis, (2, 5, 5) gives 2
    // and (-1, 5, 5) gives -1.
    double d = INFINITY;
    for (size_t k = 0; k < 3; ++k) d = std::min({d, p[k] - b.inner.lo[k], b.inner.hi[k] - p[k]});
    return d;
}

// Rounding of single-precision coordinates as large as scale, with room.
double rounding(double scale) {
    return 1e-4 + 1e-5 * scale;
}

}  // namespace

Box inner_box(const TObjekt& o, const DrawnShape& shape) {
    Box e = shape.box;
    if (!shape.has_faces || !std::isfinite(e.lo[0])) return Box{};
    for (const Face& f : o.flache) {
        bool valid = true;
        for (const Corner& c : f) {
            valid = valid && c.point >= 1 && static_cast<size_t>(c.point) <= o.punkte.size();
        }
        // send_faces skips such faces too, so they draw nothing that could enter the box.
        if (!valid) continue;
        Box t;
        t.lo = t.hi = point(o, f[0]);
        for (size_t k = 1; k < 3; ++k) {
            const Vec p = point(o, f[k]);
            for (size_t a = 0; a < 3; ++a) {
                t.lo[a] = std::min(t.lo[a], p[a]);
                t.hi[a] = std::max(t.hi[a], p[a]);
            }
        }
        bool inside = true;
        // The triangle's bounds stand in for the triangle, which can only cut too much. The strict
        // comparisons let a wall lying on the box's own side pass without a cut.
        for (size_t a = 0; a < 3; ++a) inside = inside && t.lo[a] < e.hi[a] && t.hi[a] > e.lo[a];
        if (!inside) continue;
        // Cut the side off that loses the least of the box.
        double best = -1;
        size_t best_axis = 0;
        bool best_low = true;
        for (size_t a = 0; a < 3; ++a) {
            for (const bool low : {true, false}) {
                Box c = e;
                if (low) {
                    c.lo[a] = t.hi[a];
                } else {
                    c.hi[a] = t.lo[a];
                }
                // Example: the box runs from 0 to 10 on each axis, the triangle from 1 to 2 in x
                // and 3 to 7 in y and z. Raising the low x side to 2 leaves 800, lowering the high
                // one to 1 leaves 100, and each cut in y or z leaves 300, so low x is cut.
                double volume = 1;
                for (size_t k = 0; k < 3; ++k) volume *= std::max(0.0, c.hi[k] - c.lo[k]);
                if (volume > best) {
                    best = volume;
                    best_axis = a;
                    best_low = low;
                }
            }
        }
        if (best_low) {
            e.lo[best_axis] = t.hi[best_axis];
        } else {
            e.hi[best_axis] = t.lo[best_axis];
        }
        if (!(best > 0)) return Box{};
    }
    return e;
}

void NearerFirst::begin_frame(const Vec& eye, const Vec& ahead, double fovy, double aspect,
                              double near, double far) {
    eye_ = eye;
    ahead_ = ahead;
    const double t = std::tan(fovy / 2 * M_PI / 180);
    // The ray through a screen corner makes the largest angle with the axis; at 90 degrees and
    // aspect 1, t is 1 and the cosine 0.577.
    cos_edge_ = 1 / std::sqrt(1 + t * t * (1 + aspect * aspect));
    depth_scale_ = far * near / (far - near);
    near_ = near;
}

Placement NearerFirst::place(const Matrix4& world_from_object, const DrawnShape& shape,
                             const Box& inner) const {
    Placement p;
    p.sends = shape.has_faces;
    if (!p.sends) return p;
    p.world = transform_box(world_from_object, shape.box);
    p.enclosure = true;
    for (size_t k = 0; k < 3; ++k) p.enclosure = p.enclosure && inner.lo[k] < inner.hi[k];
    if (p.enclosure) {
        p.inner = inner;
        // The inverse of turns and a move: the turn transposed, the move undone.
        Matrix4& m = p.object_from_world;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) m.m[Matrix4::index(r, c)] = world_from_object.at(c, r);
        }
        // The move undone is minus the transposed turn times the old move; without a turn, a move
        // of 5 in x becomes -5.
        for (int r = 0; r < 3; ++r) {
            double t = 0;
            for (int c = 0; c < 3; ++c)
                t -= world_from_object.at(c, r) * world_from_object.at(c, 3);
            m.m[Matrix4::index(r, 3)] = t;
        }
    }
    // Starting at the near plane keeps the divisor in depth_keeps positive even when the whole box
    // is behind the eye.
    p.depth = near_;
    for (int c = 0; c < 8; ++c) {
        // The bits of c pick the side per axis: 5 takes high x, low y and high z.
        const Vec corner{c & 1 ? p.world.hi[0] : p.world.lo[0],
                         c & 2 ? p.world.hi[1] : p.world.lo[1],
                         c & 4 ? p.world.hi[2] : p.world.lo[2]};
        p.depth = std::max(p.depth, dot(sub(corner, eye_), ahead_));
        for (const double v : corner) p.scale = std::max(p.scale, std::abs(v));
    }
    p.scale = std::max(
        {p.scale, shape.magnitude, std::abs(eye_[0]), std::abs(eye_[1]), std::abs(eye_[2])});
    return p;
}

// Fragments gap apart along a ray lie at least gap * cos_edge_ apart in
// depth; the window depths of a's fragments (at most a.depth away) and b's
// must then differ by far more than rounding.
bool NearerFirst::depth_keeps(const Placement& a, double gap) const {
    if (!(gap > 0)) return false;
    const double dz = gap * cos_edge_;
    // Depth steps shrink with distance, so a's farthest depth gives the smallest difference. With
    // planes at 0.1 and 3000 and dz 1, depth 100 gives about 9.9e-6 and passes the limit of about
    // 9.5e-7; depth 1000 gives 1e-7 and fails.
    const double window = depth_scale_ * dz / (a.depth * (a.depth + dz));
    return window > 16.0 / (1 << 24);
}

bool NearerFirst::nearer(const Placement& a, const Placement& b) const {
    if (!a.sends || !b.sends) return true;  // nothing to tie with
    const double slack = rounding(std::max(a.scale, b.scale));
    double gap = 0;
    for (size_t k = 0; k < 3; ++k) {
        // With the eye at 0, a from 2 to 4 and b from 10 to 12, the gap is 6. Overlapping boxes
        // give a negative value, which the maximum drops.
        if (eye_[k] < b.world.lo[k]) gap = std::max(gap, b.world.lo[k] - a.world.hi[k]);
        if (eye_[k] > b.world.hi[k]) gap = std::max(gap, a.world.lo[k] - b.world.hi[k]);
    }
    if (b.enclosure && within(b, apply(b.object_from_world, eye_)) > slack) {
        // A ray from the eye leaves b's inner box before it meets b, and
        // leaves it at least as much later than it leaves a's corners' box.
        double least = INFINITY;
        for (int c = 0; c < 8; ++c) {
            const Vec corner{c & 1 ? a.world.hi[0] : a.world.lo[0],
                             c & 2 ? a.world.hi[1] : a.world.lo[1],
                             c & 4 ? a.world.hi[2] : a.world.lo[2]};
            least = std::min(least, within(b, apply(b.object_from_world, corner)));
        }
        // Either proof is enough alone, so the larger gap counts.
        gap = std::max(gap, least);
    }
    return depth_keeps(a, gap - slack);
}

void NearerFirst::sink(std::vector<size_t>& order, const std::vector<Placement>& placed) const {
    // Without this, size() - 1 would wrap around for an empty order.
    if (order.size() < 2) return;
    for (size_t i = order.size() - 1; i-- > 0;) {
        // Works from the back, so the part behind i is already settled. Each swap needs its own
        // proof, and the first neighbour not surely nearer stops the object.
        for (size_t j = i; j + 1 < order.size() && nearer(placed[order[j + 1]], placed[order[j]]);
             ++j) {
            std::swap(order[j], order[j + 1]);
        }
    }
}

}  // namespace umo
