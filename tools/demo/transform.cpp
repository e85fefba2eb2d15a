/*
 * Rotations are 3 by 3 matrices stored row by row and applied to column vectors, so in a product
 * the right-hand factor acts first. A Transform rotates a point, then adds its offset;
 * object_transform builds one from six pose numbers.
 */
#include "demo/transform.h"

#include <cmath>
#include <numbers>

namespace umo::demo {

Rotation operator*(const Rotation& a, const Rotation& b) {
    Rotation r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += a.m[i * 3 + k] * b.m[k * 3 + j];
            r.m[i * 3 + j] = s;
        }
    }
    return r;
}

realo operator*(const Rotation& r, realo v) {
    const auto& m = r.m;
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

Rotation transposed(const Rotation& r) {
    const auto& m = r.m;
    // For a pure rotation this is also the inverse, which inverse relies on; a matrix with scale
    // would break it.
    return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}};
}

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

Rotation rot_x(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    // Positive angles turn y towards z here, z towards x in rot_y and x towards y in rot_z.
    return {{1, 0, 0, 0, c, -s, 0, s, c}};
}

Rotation rot_y(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{c, 0, s, 0, 1, 0, -s, 0, c}};
}

Rotation rot_z(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{c, -s, 0, s, c, 0, 0, 0, 1}};
}

Rotation rot_xyz(realo degrees) {
    // Turns about z first, then y, then x, all about the fixed axes.
    return rot_x(degrees.x) * rot_y(degrees.y) * rot_z(degrees.z);
}

Transform operator*(const Transform& a, const Transform& b) {
    // From a(b(p)) = Ra * (Rb * p + tb) + ta.
    return {a.rotation * b.rotation, a.rotation * b.offset + a.offset};
}

Transform inverse(const Transform& t) {
    const Rotation back = transposed(t.rotation);
    // Undoing p' = R * p + t gives back * p' - back * t, so the offset must be rotated too.
    return {back, (back * t.offset) * -1.0};
}

Transform translation(realo offset) {
    return {Rotation{}, offset};
}

Transform rotation_only(const Rotation& r) {
    return {r, {}};
}

Transform object_transform(const Pose6& pos) {
    return {rot_xyz({pos[3], pos[4], pos[5]}), {pos[0], pos[1], pos[2]}};
}

}  // namespace umo::demo
