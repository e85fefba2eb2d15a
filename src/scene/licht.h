#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scene/types.h"

namespace umo {

// A light; sektion 9 marks a light the renderer does not place.
struct TLicht {
    std::array<double, 6> pos{-2, 2, 2, 0, 0, -1};
    Color4 color{255, 255, 255, 255};
    int32_t sektion = 9;
    int32_t cutoff = 10;
    int32_t winkel = 10;
    FileBool enabled = false;
    FileBool spot = false;
    std::string name = "licht_x";
};

}  // namespace umo
