#include "tools/png_writer.h"

#include <png.h>

#include "core/error.h"
#include "core/file_output.h"

namespace umo {

void write_png_rgb(const std::string& path, int32_t width, int32_t height,
                   const std::vector<uint8_t>& rgb_bottom_up) {
    const size_t stride = static_cast<size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb_bottom_up.size() != stride * static_cast<size_t>(height)) {
        throw Error("Cannot write \"" + path + "\": the picture has no pixels or not " +
                    std::to_string(width) + " x " + std::to_string(height));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A negative row stride has libpng start from the last row, so the
    // bottom-up rows come out top row first.
    const auto row_stride = -static_cast<png_int_32>(stride);
    // Encoded in memory first, so that the file is written whole or not at all.
    png_alloc_size_t size = 0;
    const bool sized = png_image_write_to_memory(&image, nullptr, &size, 0, rgb_bottom_up.data(),
                                                 row_stride, nullptr) != 0;
    std::vector<uint8_t> encoded(sized ? size : 0);
    const bool ok = sized && png_image_write_to_memory(&image, encoded.data(), &size, 0,
                                                       rgb_bottom_up.data(), row_stride, nullptr);
    const std::string why = image.message;
    png_image_free(&image);
    if (!ok) throw Error("Cannot write \"" + path + "\": " + why);
    encoded.resize(size);
    write_file_atomically(path, encoded);
}

}  // namespace umo
