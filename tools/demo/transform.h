#pragma once

#include <array>

#include "demo/vec.h"

namespace umo::demo {

// An object's six pos values: position x, y, z and rotation x, y, z (degrees).
using Pose6 = std::array<double, 6>;

// A rotation as a 3 x 3 matrix, rows first.
struct Rotation {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

Rotation operator*(const Rotation& a, const Rotation& b);
realo operator*(const Rotation& r, realo v);
Rotation transposed(const Rotation& r);
// Right-handed rotations by degrees, as glRotatef turns about the axes.
Rotation rot_x(double degrees);
Rotation rot_y(double degrees);
Rotation rot_z(double degrees);
// rot_x(x) * rot_y(y) * rot_z(z): the order the renderer turns an object in.
Rotation rot_xyz(realo degrees);

// A rigid transform: p -> rotation * p + offset.
struct Transform {
    Rotation rotation;
    realo offset;

    realo point(realo p) const { return rotation * p + offset; }
    realo vector(realo v) const { return rotation * v; }
};

Transform operator*(const Transform& a, const Transform& b);
Transform inverse(const Transform& t);
Transform translation(realo offset);
Transform rotation_only(const Rotation& r);
// The transform the renderer gives an object from its six pos values:
// translate, then turn about x, y and z.
Transform object_transform(const Pose6& pos);

}  // namespace umo::demo
