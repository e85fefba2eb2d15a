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
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const Vec& a) {
    return std::sqrt(dot(a, a));
}

// The distance from p to the triangle a, b, c.
double distance_to_triangle(const Vec& p, const Vec& a, const Vec& b, const Vec& c) {
    const Vec ab = sub(b, a), ac = sub(c, a), ap = sub(p, a);
    const Vec n = cross(ab, ac);
    const double nn = dot(n, n);
    if (nn > 0) {
        // Inside the triangle's prism: the distance to its plane.
        const Vec bp = sub(p, b), cp = sub(p, c);
        const bool inside = dot(cross(ab, ap), n) >= 0 && dot(cross(sub(c, b), bp), n) >= 0 &&
                            dot(cross(sub(a, c), cp), n) >= 0;
        if (inside) return std::abs(dot(ap, n)) / std::sqrt(nn);
    }
    // Otherwise the nearest point lies on an edge.
    auto to_segment = [&](const Vec& s, const Vec& e) {
        const Vec se = sub(e, s), sp = sub(p, s);
        const double ll = dot(se, se);
        const double t = ll > 0 ? std::clamp(dot(sp, se) / ll, 0.0, 1.0) : 0.0;
        return length(sub(sp, {se[0] * t, se[1] * t, se[2] * t}));
    };
    return std::min({to_segment(a, b), to_segment(b, c), to_segment(c, a)});
}

Vec point(const TObjekt& o, const Corner& c) {
    const realo& p = o.punkte[static_cast<size_t>(c.point) - 1];
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

Vec apply(const Matrix4& m, const Vec& p) {
    Vec r{};
    for (int row = 0; row < 3; ++row) {
        r[static_cast<size_t>(row)] = m.at(row, 0) * p[0] + m.at(row, 1) * p[1] +
                                      m.at(row, 2) * p[2] + m.at(row, 3);
    }
    return r;
}

// Rounding of single-precision coordinates as large as scale, with room.
double rounding(double scale) {
    return 1e-4 + 1e-5 * scale;
}

}  // namespace

double inner_radius(const TObjekt& o, const DrawnShape& shape) {
    if (!shape.has_faces || !std::isfinite(shape.box.lo[0])) return 0;
    Vec centre{};
    for (size_t k = 0; k < 3; ++k) centre[k] = (shape.box.lo[k] + shape.box.hi[k]) / 2;
    double r = INFINITY;
    for (const Face& f : o.flache) {
        bool valid = true;
        for (const Corner& c : f) {
            valid = valid && c.point >= 1 && static_cast<size_t>(c.point) <= o.punkte.size();
        }
        if (!valid) continue;
        r = std::min(r, distance_to_triangle(centre, point(o, f[0]), point(o, f[1]),
                                             point(o, f[2])));
    }
    return std::isfinite(r) ? r : 0;
}

void NearerFirst::begin_frame(const Vec& eye, const Vec& ahead, double fovy, double aspect,
                              double near, double far) {
    eye_ = eye;
    ahead_ = ahead;
    const double t = std::tan(fovy / 2 * M_PI / 180);
    cos_edge_ = 1 / std::sqrt(1 + t * t * (1 + aspect * aspect));
    depth_scale_ = far * near / (far - near);
    near_ = near;
}

Placement NearerFirst::place(const Matrix4& world_from_object, const DrawnShape& shape,
                             double inner) const {
    Placement p;
    p.sends = shape.has_faces;
    if (!p.sends) return p;
    p.world = transform_box(world_from_object, shape.box);
    Vec centre{};
    for (size_t k = 0; k < 3; ++k) centre[k] = (shape.box.lo[k] + shape.box.hi[k]) / 2;
    p.centre = apply(world_from_object, centre);
    p.inner = inner;
    p.depth = near_;
    for (int c = 0; c < 8; ++c) {
        const Vec corner{c & 1 ? p.world.hi[0] : p.world.lo[0], c & 2 ? p.world.hi[1] : p.world.lo[1],
                         c & 4 ? p.world.hi[2] : p.world.lo[2]};
        p.depth = std::max(p.depth, dot(sub(corner, eye_), ahead_));
        for (const double v : corner) p.scale = std::max(p.scale, std::abs(v));
    }
    p.scale = std::max({p.scale, shape.magnitude, std::abs(eye_[0]), std::abs(eye_[1]),
                        std::abs(eye_[2])});
    return p;
}

// Fragments gap apart along a ray lie at least gap * cos_edge_ apart in
// depth; the window depths of a's fragments (at most a.depth away) and b's
// must then differ by far more than rounding.
bool NearerFirst::depth_keeps(const Placement& a, double gap) const {
    if (!(gap > 0)) return false;
    const double dz = gap * cos_edge_;
    const double window = depth_scale_ * dz / (a.depth * (a.depth + dz));
    return window > 256.0 / (1 << 24);
}

bool NearerFirst::nearer(const Placement& a, const Placement& b) const {
    if (!a.sends || !b.sends) return true;  // nothing to tie with
    const double slack = rounding(std::max(a.scale, b.scale));
    double gap = 0;
    for (size_t k = 0; k < 3; ++k) {
        if (eye_[k] < b.world.lo[k]) gap = std::max(gap, b.world.lo[k] - a.world.hi[k]);
        if (eye_[k] > b.world.hi[k]) gap = std::max(gap, a.world.lo[k] - b.world.hi[k]);
    }
    if (b.inner > 0 && length(sub(eye_, b.centre)) < b.inner - slack) {
        double farthest = 0;
        for (int c = 0; c < 8; ++c) {
            const Vec corner{c & 1 ? a.world.hi[0] : a.world.lo[0],
                             c & 2 ? a.world.hi[1] : a.world.lo[1],
                             c & 4 ? a.world.hi[2] : a.world.lo[2]};
            farthest = std::max(farthest, length(sub(corner, b.centre)));
        }
        gap = std::max(gap, b.inner - farthest);
    }
    return depth_keeps(a, gap - slack);
}

void NearerFirst::sink(std::vector<size_t>& order, const std::vector<Placement>& placed) const {
    if (order.size() < 2) return;
    for (size_t i = order.size() - 1; i-- > 0;) {
        for (size_t j = i; j + 1 < order.size() && nearer(placed[order[j + 1]], placed[order[j]]);
             ++j) {
            std::swap(order[j], order[j + 1]);
        }
    }
}

}  // namespace umo
