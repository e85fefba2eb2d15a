#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/types.h"

namespace umo {

// A set of line segments drawn over the scene.
struct TLine {
    std::vector<realo> punkte{realo{}};
    std::vector<std::array<int32_t, 2>> lines;
    Color4 color{0, 0, 0, 0};
    int32_t dicke = 1;
    std::string name;
};

}  // namespace umo
