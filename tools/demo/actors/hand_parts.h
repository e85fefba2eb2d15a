#pragma once

#include <vector>

#include "demo/actors/mesh.h"
#include "demo/actors/primitives.h"

namespace umo::demo::actors {

// Building blocks of the hands and the leg.

// A finger, thumb or arm along its joints: a six-sided tube, the tip capped
// with the nail.
void add_digit(Mesh& m, const std::vector<TubeJoint>& joints, realo up);
// A forearm or leg: an eight-sided tube with the side texture rect.
void add_limb(Mesh& m, const std::vector<TubeJoint>& joints, realo up, const UvRect& side,
              const UvRect& cap);
// A palm: a flattened loft through the rings.
void add_palm(Mesh& m, const std::vector<Ring>& rings);

}  // namespace umo::demo::actors
