/*
 * Widens a three-channel picture to four bytes per pixel with opaque alpha; a four-channel picture
 * comes back as a copy with its alpha untouched.
 */
#include "render/image/image.h"

namespace umo {

std::vector<uint8_t> to_rgba(const DecodedImage& image) {
    if (image.channels == 4) return image.pixels;
    const size_t count = image.pixels.size() / 3;
    std::vector<uint8_t> out(count * 4);
    for (size_t i = 0; i < count; ++i) {
        out[i * 4 + 0] = image.pixels[i * 3 + 0];
        out[i * 4 + 1] = image.pixels[i * 3 + 1];
        out[i * 4 + 2] = image.pixels[i * 3 + 2];
        out[i * 4 + 3] = 255;
    }
    return out;
}

}  // namespace umo
