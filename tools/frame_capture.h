#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace umo {

// The frame drawn so far in the current GL context's back buffer: RGB bytes,
// bottom row first, as GL keeps it.
std::vector<uint8_t> read_back_buffer_rgb(int32_t width, int32_t height);

}  // namespace umo
