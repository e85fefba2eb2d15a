#pragma once

#include <array>

namespace umo::actors {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// An object's six pos values: position x, y, z and rotation x, y, z (degrees).
using Pose6 = std::array<double, 6>;

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline Vec3 operator*(double k, Vec3 a) {
    return a * k;
}
double dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
double length(Vec3 a);
// The unit vector along a; a zero vector stays zero.
Vec3 normalized(Vec3 a);
Vec3 lerp(Vec3 a, Vec3 b, double t);

// A rotation as a 3 x 3 matrix, rows first.
struct Rotation {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

Rotation operator*(const Rotation& a, const Rotation& b);
Vec3 operator*(const Rotation& r, Vec3 v);
Rotation transposed(const Rotation& r);
// Right-handed rotations by degrees, as glRotatef turns about the axes.
Rotation rot_x(double degrees);
Rotation rot_y(double degrees);
Rotation rot_z(double degrees);
// rot_x(x) * rot_y(y) * rot_z(z): the order the renderer turns an object in.
Rotation rot_xyz(Vec3 degrees);

// A rigid transform: p -> rotation * p + offset.
struct Transform {
    Rotation rotation;
    Vec3 offset;

    Vec3 point(Vec3 p) const { return rotation * p + offset; }
    Vec3 vector(Vec3 v) const { return rotation * v; }
};

Transform operator*(const Transform& a, const Transform& b);
Transform inverse(const Transform& t);
Transform translation(Vec3 offset);
Transform rotation_only(const Rotation& r);
// The transform the renderer gives an object from its six pos values:
// translate, then turn about x, y and z.
Transform object_transform(const Pose6& pos);

}  // namespace umo::actors
