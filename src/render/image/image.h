#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace umo {

// A decoded picture as the loaders hand it to create_texture: tightly packed
// 8-bit rows, bottom row first, R, G, B (3 channels) or R, G, B, A (4).
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 4;
    std::vector<uint8_t> pixels;
};

// The message box a loader shows when it refuses a file.
struct LoaderMessage {
    std::string caption;
    std::string text;
    bool operator==(const LoaderMessage&) const = default;
};

// What a decoder made of a file: the picture, or the message it would show.
struct DecodeResult {
    std::optional<DecodedImage> image;
    LoaderMessage message;

    static DecodeResult refused(std::string caption, std::string text) {
        return {std::nullopt, {std::move(caption), std::move(text)}};
    }
    static DecodeResult decoded(DecodedImage image) { return {std::move(image), {}}; }
};

// The picture as R, G, B, A bytes, alpha 255 where it has none.
std::vector<uint8_t> to_rgba(const DecodedImage& image);

// The largest side a texture may have: sizes go to GL as 16-bit values.
inline constexpr int64_t kMaxTextureSide = 65535;

}  // namespace umo
