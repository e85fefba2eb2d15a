/*
 * Decodes a material file by skipping its first bytes and handing the rest to the JPEG decoder.
 */
#include "render/image/material_file.h"

#include "core/error.h"
#include "core/file_io.h"
#include "render/image/jpeg_decoder.h"

namespace umo {

namespace {
constexpr size_t kSkipped = 4;
}

DecodedImage decode_material(std::span<const uint8_t> file, const std::string& shown_path) {
    // subspan past the end is undefined, so the length is checked first; exactly four bytes pass
    // and leave an empty stream.
    if (file.size() < kSkipped) {
        throw Error("\"" + shown_path + "\" ends at offset " + std::to_string(file.size()) +
                    " while reading the material header");
    }
    try {
        return decode_jpeg(file.subspan(kSkipped));
    } catch (const Error& e) {
        // The decoder's own text names no file, so the path is added here.
        throw Error("\"" + shown_path + "\": " + e.what());
    }
}

DecodedImage decode_material_file(const std::string& path, const std::string& shown_path) {
    return decode_material(read_file_bytes(path), shown_path);
}

}  // namespace umo
