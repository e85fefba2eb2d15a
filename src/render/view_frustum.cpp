#include "render/view_frustum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umo {

namespace {

// Single precision keeps about 7 digits, and a vertex passes through some
// twenty roundings on its way to clip coordinates (building the matrices,
// multiplying them, transforming the point): 1e-5 of the sizes involved is
// several times what they can add up to.
constexpr double kRounding = 1e-5;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

void Box::add(const Box& b) {
    for (size_t k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], b.lo[k]);
        hi[k] = std::max(hi[k], b.hi[k]);
    }
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
            r.m[static_cast<size_t>(col * 4 + row)] = s;
        }
    }
    return r;
}

Matrix4 translation(float x, float y, float z) {
    Matrix4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Matrix4 rotation(float degrees, int axis) {
    const double a = radians(static_cast<double>(degrees));
    const double c = std::cos(a), s = std::sin(a);
    // The two axes turned, in the order that makes the turn counter-clockwise
    // seen from the positive end of the axis.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    Matrix4 r;
    r.m[static_cast<size_t>(u * 4 + u)] = c;
    r.m[static_cast<size_t>(v * 4 + v)] = c;
    r.m[static_cast<size_t>(u * 4 + v)] = s;   // row v, column u
    r.m[static_cast<size_t>(v * 4 + u)] = -s;  // row u, column v
    return r;
}

Matrix4 perspective(double fovy, double aspect, double near, double far) {
    const double f = 1.0 / std::tan(radians(fovy) / 2);
    Matrix4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (far + near) / (near - far);
    r.m[11] = -1;
    r.m[14] = 2 * far * near / (near - far);
    r.m[15] = 0;
    return r;
}

Box transform_box(const Matrix4& m, const Box& b) {
    Box r;
    for (int row = 0; row < 3; ++row) {
        double centre = m.at(row, 3), half = 0;
        for (int k = 0; k < 3; ++k) {
            const double c = (b.lo[static_cast<size_t>(k)] + b.hi[static_cast<size_t>(k)]) / 2;
            const double h = (b.hi[static_cast<size_t>(k)] - b.lo[static_cast<size_t>(k)]) / 2;
            centre += m.at(row, k) * c;
            half += std::abs(m.at(row, k)) * h;
        }
        r.lo[static_cast<size_t>(row)] = centre - half;
        r.hi[static_cast<size_t>(row)] = centre + half;
    }
    return r;
}

ViewFrustum::ViewFrustum(const Matrix4& clip_from_world) {
    // A point is inside when w + x, w - x, w + y, ... are all at least 0.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? 1.0 : -1.0;
            const size_t i = static_cast<size_t>(axis * 2 + side);
            for (int col = 0; col < 4; ++col) {
                const double w = clip_from_world.at(3, col), a = clip_from_world.at(axis, col);
                planes_[i][static_cast<size_t>(col)] = w + sign * a;
                rows_[i][static_cast<size_t>(col)] = std::abs(w) + std::abs(a);
            }
        }
    }
}

bool ViewFrustum::excludes(const Box& b, double scale) const {
    return excludes(Matrix4{}, b, scale);
}

bool ViewFrustum::excludes(const Matrix4& world_from_object, const Box& b, double scale) const {
    for (size_t k = 0; k < 3; ++k) scale = std::max({scale, std::abs(b.lo[k]), std::abs(b.hi[k])});
    for (size_t i = 0; i < planes_.size(); ++i) {
        const std::array<double, 4>& w = planes_[i];
        // The plane in the object's coordinates: the world plane's row times
        // the object's matrix.
        std::array<double, 4> p{};
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                p[static_cast<size_t>(col)] +=
                    w[static_cast<size_t>(row)] * world_from_object.at(row, col);
            }
        }
        double nearest = p[3];
        for (size_t k = 0; k < 3; ++k) {
            // The corner of the box furthest along the plane's normal.
            nearest += p[k] * (p[k] >= 0 ? b.hi[k] : b.lo[k]);
        }
        const std::array<double, 4>& r = rows_[i];
        const double margin = kRounding * ((r[0] + r[1] + r[2]) * scale + r[3]);
        // A NaN anywhere fails this test and the box counts as seen.
        if (nearest < -margin) return true;
    }
    return false;
}

}  // namespace umo
