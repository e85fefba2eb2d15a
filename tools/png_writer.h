#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

// Writes an 8-bit RGB picture as a PNG file; rows are given bottom row first
// (as GL reads them) and stored top row first. Fails naming the file.
void write_png_rgb(const std::string& path, int32_t width, int32_t height,
                   const std::vector<uint8_t>& rgb_bottom_up);

}  // namespace umo
