#include "png_writer.h"

#include <png.h>

#include "core/error.h"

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
    const int ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgb_bottom_up.data(), row_stride, nullptr);
    const std::string why = image.message;
    png_image_free(&image);
    if (!ok) throw Error("Cannot write \"" + path + "\": " + why);
}

}  // namespace umo
