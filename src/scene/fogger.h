#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scene/types.h"

namespace umo {

class Random;

// A fog volume whose share is weighted by its distance to the player.
struct TFogger {
    explicit TFogger(Random& random);

    std::array<double, 3> pos{};
    Color4 color{255, 255, 255, 255};
    Color4 fogcol{255, 255, 255, 255};
    int32_t start = 10;
    int32_t ende = 20;
    bool enabled = false;
    std::string name;
};

}  // namespace umo
