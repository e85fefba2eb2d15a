#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/types.h"

namespace umo {

struct TFogger;

// The settings of the fog volumes blended by the player's distance to each.
struct FogBlend {
    std::array<uint8_t, 3> ambient{};
    std::array<uint8_t, 3> fog{};
    double start = 0;
    double end = 0;
};

// Volume f weighs 1 - d_f / D, D the sum of all distances, so that two
// volumes blend by distance with the nearer counting more. With N volumes the
// weights add up to N - 1 and the sums are not divided by that: distances
// grow, and a colour sum past 255 stops at 255 (a colour that fits stays as
// summed). When every volume sits at the player they weigh alike, as at equal
// distances ((N - 1) / N each); a single volume gives its own values.
// Colours are rounded to the nearest integer, halves to even.
FogBlend blend_fog(const std::vector<std::unique_ptr<TFogger>>& foggers, const realo& player);

}  // namespace umo
