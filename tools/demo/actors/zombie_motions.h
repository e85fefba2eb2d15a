#pragma once

#include <cstdint>
#include <vector>

#include "demo/actors/zombie_animations.h"

namespace umo::demo::actors {

// The design keys of Z_n (n = 1 .. 11). Lengths suit the enemy logic: the
// walk repeats after 640 ms, an attack's blow lands early and the next one
// starts 300 ms before its 1000 ms end, the startled motion that a kicked
// zombie joins 850 ms in still has its recovery to play, a death while
// stepping forwards is short because the zombie keeps sliding on.
std::vector<DesignKey> zombie_motion(int32_t n);

}  // namespace umo::demo::actors
