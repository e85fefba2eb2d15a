#pragma once

#include <vector>

#include "scene/game_file.h"

namespace umo::test {

// The heights of the walkable faces (of objects flagged boden) whose
// projection on the ground plane holds (x, z), as the physics finds them.
std::vector<double> ground_heights_at(const GameFile& g, double x, double z);

// The ground the physics stands an object on whose probe height is probe_y:
// the highest face under (x, z) less than 0.2 above the probe; -5000 if none.
double ground_below(const GameFile& g, double x, double z, double probe_y);

}  // namespace umo::test
