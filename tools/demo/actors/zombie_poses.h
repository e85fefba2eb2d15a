#pragma once

#include <string>
#include <utility>
#include <vector>

#include "demo/actors/skeleton.h"

namespace umo::demo::actors {

// A joint's turn in a pose, by bone name.
using JointTurn = std::pair<const char*, realo>;

// base with the listed joints turned as given (replacing their turns) and
// the root moved by root.
Pose posed(const Pose& base, const std::vector<JointTurn>& turns, realo root = {});
// The same pose with left and right swapped (mirrored through x = 0).
Pose mirrored(const Pose& p);
// The pose moved up or down so that its lowest point touches the ground.
Pose grounded(const Pose& p);

// The zombie's poses. Turns are degrees: about x a leg or arm swings
// forwards for negative angles, a back bends forwards for positive ones;
// about z an arm on the left spreads outwards for positive angles.
Pose stance();      // hunched, both arms reaching forwards (the mesh's pose)
Pose stride();      // left foot forward, right foot pushing off
Pose passing();     // right leg swinging past the planted left one
Pose lying_back();  // dead on the back, arms flung out
Pose lying_face();  // dead face down
Pose lying_side();  // dead on the right side, curled

}  // namespace umo::demo::actors
