#pragma once

#include <cstdint>
#include <vector>

namespace umo::actors {

// Encodes tightly packed 8-bit R, G, B rows, top row first, as a baseline
// JPEG stream.
std::vector<uint8_t> encode_jpeg(const std::vector<uint8_t>& rgb, int32_t width, int32_t height,
                                 int32_t quality);

// A material file: four header bytes the loader skips, then the JPEG stream.
std::vector<uint8_t> material_file(const std::vector<uint8_t>& jpeg);

}  // namespace umo::actors
