#pragma once

#include "demo/actors/mesh.h"

namespace umo::demo::actors {

// The shooter's hands, in gun space: the right hand round the grip with its
// forefinger on the trigger, the left hand cupped round it with the thumb
// forward; each runs into its forearm, which leaves the view downwards.
Mesh right_hand_mesh();
Mesh left_hand_mesh();

// The kicking leg in its own frame: the hip at the origin, hanging down -y,
// the toes towards -z.
Mesh leg_mesh();

}  // namespace umo::demo::actors
