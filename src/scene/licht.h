#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scene/types.h"

namespace umo {

// A light; sektion 9 marks a light the renderer does not place.
struct TLicht {
    std::array<double, 6> pos{-2, 2, 2, 0, 0, -1};  // x, y, z, then spot direction x, y, z (units)
    Color4 color{255, 255, 255, 255};               // diffuse colour, bytes R, G, B (A ignored)
    int32_t sektion = 9;                            // 9: not placed; else placed (not a sector)
    int32_t cutoff = 10;                            // spot cut-off angle, degrees (lichter[0] only)
    int32_t winkel = 10;                            // spot exponent 0..128, not an angle
    FileBool enabled = false;                       // stored; read by nothing (sektion places it)
    FileBool spot = false;                          // a spot light; honoured for lichter[0] only
    std::string name = "licht_x";                   // what animations find it by
};

}  // namespace umo
