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

// Volume f weighs (1 - d_f / D) / (N - 1), D the sum of all distances: a
// weighted mean in which the nearer volume counts more, so that two volumes
// blend by distance and more never push a colour past 255. When every volume
// sits at the player they weigh alike; a single volume gives its own values.
// Colours are rounded to the nearest integer, halves to even.
FogBlend blend_fog(const std::vector<std::unique_ptr<TFogger>>& foggers, const realo& player);

}  // namespace umo
