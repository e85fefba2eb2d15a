#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "render/image/image.h"

namespace umo {

// BMP files: the 14-byte file header, an info header of 40 bytes or more, an
// optional palette, and rows padded to four bytes starting at the file
// header's data offset. Uncompressed 8-bit palettised, 24-bit and 32-bit
// images, bottom-up or top-down, become 3-channel pictures bottom row first;
// anything else is refused with "Error reading bitmap data".
DecodeResult decode_bmp(std::span<const uint8_t> file);

// Reads and decodes path; messages name shown_path.
DecodeResult decode_bmp_file(const std::string& path, const std::string& shown_path);

}  // namespace umo
