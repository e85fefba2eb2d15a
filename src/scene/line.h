#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/types.h"

namespace umo {

// A set of line segments drawn over the scene.
struct TLine {
    std::vector<realo> punkte{realo{}};         // end points in world coordinates (units)
    std::vector<std::array<int32_t, 2>> lines;  // segments: pairs counting punkte from 0
    Color4 color{0, 0, 0, 0};                   // bytes R, G, B; A is not stored
    int32_t dicke = 1;                          // "thickness": line width in pixels
    std::string name;                           // not in the file
};

}  // namespace umo
