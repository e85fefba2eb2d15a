#pragma once

#include <cstdint>

#include "scene/types.h"

namespace umo::demo::plan {

// The places that more than one part of the level refers to. The route runs
// along -x: courtyard (sector 0) at x 20 .. -4, stairway (1) up to a landing
// 2.0 high, a balcony over the great hall (2) to drop from, a corridor (3)
// closed by a gate, the crypt (4) and the altar chamber (5) at x -68.

// The player's eye: 1.0 above the ground (the physics keeps it there).
inline constexpr realo kPlayerStart{19, 1, 0};
// The player looks along -x: a rotation about y of 90 (the mouse look's first
// step at the centre of a 1920 x 1080 screen gives yaw 270, that is -270).
inline constexpr double kPlayerHeading = 90;

inline constexpr realo kTorchLight{9, 2.35, -8.45};
inline constexpr realo kHallSpot{-23, 3.3, 0};
inline constexpr realo kCryptFire{-49, 1.0, 2.2};
inline constexpr realo kCrystal{-64.7, 1.95, 0};
inline constexpr realo kCrystalLight{-64.7, 2.3, 0};

// Fog volumes sit in the middle of the three parts of the route.
inline constexpr realo kCourtyardCentre{8, 1.5, 0};
inline constexpr realo kHallCentre{-23, 1.5, 0};
inline constexpr realo kCryptCentre{-56, 1.5, 0};

inline constexpr double kBalconyTop = 2.0;  // the ledge the player drops from

// The ambient loop's length in milliseconds; the clock light's animation runs
// as long, so the script can start the loop again when it ends.
inline constexpr int32_t kAmbientLoopMs = 20000;

}  // namespace umo::demo::plan
