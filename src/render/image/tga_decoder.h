#pragma once

#include <span>
#include <string>

#include "render/image/image.h"

namespace umo {

// TGA and the engine's UMT files share one layout and differ only in the
// words of their messages.
enum class TgaFlavour { tga, umt };

// Uncompressed (type 2) and run-length encoded (type 10) true-colour images of
// 24 or 32 bits; rows are taken in file order as bottom row first, the image
// ID field is skipped. A file shorter than its 18-byte header fails with an
// error naming shown_path; other refusals come back as the loader's message.
DecodeResult decode_tga(std::span<const uint8_t> file, TgaFlavour flavour,
                        const std::string& shown_path);

// "File not found" for a missing path; a file that exists but cannot be read
// fails with an error.
DecodeResult decode_tga_file(const std::string& path, const std::string& shown_path,
                             TgaFlavour flavour);

}  // namespace umo
