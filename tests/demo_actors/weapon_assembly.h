#pragma once

#include <array>
#include <optional>
#include <vector>

#include "demo/transform.h"
#include "scene/objekt.h"

namespace umo::test {

// The weapon assembled as the game module does it from the files: the part
// table's positions and rotations where it gives them, the file's where it
// keeps them, the parents, and the player (named "Camera") cancelling the
// camera, so eye space is where the parts end up.
struct AssembledPart {
    std::optional<TObjekt> mesh;
    int parent;  // -1: the player
    std::array<double, 6> pos;
};

std::vector<AssembledPart> assembled_weapon();

// Part k's frame into eye space, with pos overriding part k's own pose.
demo::Transform eye_transform(const std::vector<AssembledPart>& parts, int k);
std::vector<realo> eye_points(const std::vector<AssembledPart>& parts, int k);

// Where a point in eye space lands on a 16:9 screen under the renderer's
// projection (53 degrees high): -1 .. 1 across, -1 .. 1 upwards.
struct ScreenPoint {
    double x, y;
    bool in_front;  // beyond the near plane
};
ScreenPoint on_screen(realo eye);

}  // namespace umo::test
