#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "render/image/image.h"

namespace umo {

// A material file (.utex): four bytes the loader skips, then a JPEG stream to
// the end of the file. Fails with an error naming shown_path when the file
// is shorter than that or its stream does not decode.
DecodedImage decode_material(std::span<const uint8_t> file, const std::string& shown_path);

// Reads path (failing with the file-open error) and decodes it.
DecodedImage decode_material_file(const std::string& path, const std::string& shown_path);

}  // namespace umo
