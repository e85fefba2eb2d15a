#pragma once

#include <string>

#include "scene/world.h"

namespace umo::test {

// Whether two doubles have the same bits: equal results, not merely close.
bool same_bits(double a, double b);

// Asserts that two worlds the fast and the plain physics moved stand alike
// after a frame: the player's sector and every object's position, ground
// height, fall, last accepted place, stop flag and ground flag, bit for bit.
void expect_same_world(const World& fast, const World& plain, int frame);

}  // namespace umo::test
