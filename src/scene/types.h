#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/file_bool.h"

namespace umo {

// A point or vector: three doubles x, y, z.
struct realo {
    double x = 0, y = 0, z = 0;  // a point in world units, or a normal's direction
    bool operator==(const realo&) const = default;
};

// One face corner: point number counted from 1, texture s and t in thousandths.
struct Corner {
    int32_t point = 0, s = 0, t = 0;  // point from 1; s, t in thousandths (1000 is 1.0)
    bool operator==(const Corner&) const = default;
};

using Face = std::array<Corner, 3>;
using Color4 = std::array<uint8_t, 4>;  // R, G, B, A, each 0..255
using doublearray = std::vector<double>;
using intarray = std::vector<int32_t>;

}  // namespace umo
