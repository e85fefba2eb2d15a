#pragma once

#include "demo/mesh.h"

namespace umo::demo {

// The level's shaped pieces, each in its own coordinates with the origin at
// the point it is placed, hung or turned by.

// The banner's cloth, 1.2 wide and 1.85 long in the plane x = 0, hanging down
// from its top edge at y = 0 and facing +x, in the pose of its wave at phase
// (0..1, one cycle). Every pose has the same points and faces in the same
// order, so the poses can be a mesh animation of one object.
Mesh banner_mesh(double phase);

// A bronze bell hanging from the origin, open at the bottom (drawn two-sided).
Mesh bell_mesh();

// A door leaf hinged at the origin: 0.12 thick, 1.4 wide along +z, 1.8 high.
Mesh door_leaf_mesh();
inline constexpr double kDoorWidth = 1.4;
inline constexpr double kDoorHeight = 1.8;

// A lamp hanging from the origin: a chain, then a glass globe 0.75 below.
Mesh hanging_lamp_mesh();

// A ceiling fan turning about the vertical through the origin: a rod down
// from the origin, a hub and four wooden blades.
Mesh ceiling_fan_mesh();

// A brazier standing at the origin: a stem and a bowl 0.85 high.
Mesh brazier_mesh();

// A flame of the given height and width standing at the origin: two crossed
// upright quads showing the whole picture (drawn unlit and two-sided, its
// picture's alpha cutting out the shape).
Mesh flame_mesh(double height, double width);

// A crystal: an eight-sided double point around the origin.
Mesh crystal_mesh(double radius, double height);

}  // namespace umo::demo
