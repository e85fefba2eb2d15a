#include "player/physicengine.h"

namespace umo {

namespace {

realo minus(const realo& a, const realo& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

realo cross(const realo& a, const realo& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const realo& a, const realo& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Written as a positive test so that NaN fails it.
bool in_unit_range(double v) {
    return v >= 0 && v <= 1;
}

}  // namespace

bool Tphysicengine::point_in_triangle_xz(double px, double pz, const realo& p0, const realo& p1,
                                         const realo& p2) {
    const double xs[3] = {p0.x, p1.x, p2.x};
    const double zs[3] = {p0.z, p1.z, p2.z};
    bool inside = false;
    for (int i = 0, j = 2; i < 3; j = i++) {
        // Only an edge that straddles x = px is divided by, so never by 0.
        if ((xs[i] > px) != (xs[j] > px) &&
            zs[i] + (zs[j] - zs[i]) * (px - xs[i]) / (xs[j] - xs[i]) > pz) {
            inside = !inside;
        }
    }
    return inside;
}

// Moeller-Trumbore without the determinant test: a face parallel to the ray
// has det 0, and the infinite or NaN barycentrics fail the range tests.
double Tphysicengine::ray_hit_distance(const realo& d, const realo& o, const realo& a,
                                       const realo& b, const realo& c) {
    const realo e1 = minus(b, a);
    const realo e2 = minus(c, a);
    const realo p = cross(d, e2);
    const double det = dot(e1, p);
    const double inv = 1 / det;
    const realo tv = minus(o, a);
    const double u = dot(tv, p) * inv;
    if (!in_unit_range(u)) return 0;
    const realo q = cross(tv, e1);
    const double w = dot(d, q) * inv;
    if (!in_unit_range(w)) return 0;
    const double t = dot(e2, q) * inv;
    return t >= 0 ? t : 0;
}

}  // namespace umo
