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

    std::array<double, 3> pos{};        // centre x, y, z; nearer the player weighs more (units)
    Color4 color{255, 255, 255, 255};   // share of the ambient light, bytes R, G, B
    Color4 fogcol{255, 255, 255, 255};  // share of the fog colour, bytes R, G, B
    int32_t start = 10;                 // share of the distance where fog begins (units)
    int32_t ende = 20;                  // "end": share of the distance where fog is full (units)
    bool enabled = false;               // not in the file; read by nothing
    std::string name;                   // not in the file
};

}  // namespace umo
