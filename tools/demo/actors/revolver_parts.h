#pragma once

#include "demo/actors/mesh.h"

namespace umo::demo::actors {

inline constexpr double kDrumRadius = 0.0175;
inline constexpr double kDrumHalfLength = 0.018;
inline constexpr double kBarrelLength = 0.135;

// The box the two drums fill at rest, in gun space.
struct GunBox {
    realo lo, hi;
};
GunBox drum_span();
// Where the trigger sits, in gun space.
realo trigger_point();

// Each part in the frame its mesh is made in: the barrel in the barrel
// part's frame, the drum about its own centre (it spins about its x axis),
// the others in gun space.
Mesh barrel_mesh();
Mesh drum_mesh();
Mesh frame_mesh();
Mesh grip_mesh();
Mesh screw_mesh();

// The grip's axis: its top centre and the unit vectors down the grip,
// towards its front strap, and to the left.
struct GripAxes {
    realo top, down, front, left;
    double half_depth, half_width, length;
};
GripAxes grip_axes();

}  // namespace umo::demo::actors
