/*
 * Decodes uncompressed and run-length encoded TGA and UMT images into tightly packed RGB or RGBA
 * pixels. decode_tga checks the header, then whether the data can cover the claimed size, and only
 * then allocates the picture and fills it with one of two readers. Both readers take the pixel
 * size from image.channels and the amount to produce from image.pixels, so both must be set before
 * they run. The flavour changes only the wording of messages.
 */
#include "render/image/tga_decoder.h"

#include <algorithm>

#include "core/binary_reader.h"
#include "core/file_io.h"
#include "core/little_endian.h"
#include "core/paths.h"

namespace umo {

namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kUncompressed = 2;
constexpr uint8_t kRunLength = 10;

struct Words {
    const char* format;     // "TGA" or "UMT"
    const char* caption;    // refusals of the file's content
    const char* not_found;  // the missing file
};

Words words(TgaFlavour flavour) {
    if (flavour == TgaFlavour::umt) return {"UMT", "UMT File Error", "UMT Texture"};
    return {"TGA", "TGA File Error", "TGA Texture"};
}

DecodeResult refuse(const Words& w, const std::string& path, const std::string& reason) {
    return DecodeResult::refused(w.caption, "Couldn't load \"" + path + "\". " + reason);
}

DecodeResult refuse_short(const Words& w, const std::string& path) {
    return DecodeResult::refused(w.caption, "Couldn't read file \"" + path + "\".");
}

// B, G, R(, A) -> R, G, B(, A).
void copy_pixel_swapped(const uint8_t* source, uint8_t* target, size_t bytes_per_pixel) {
    target[0] = source[2];
    target[1] = source[1];
    target[2] = source[0];
    if (bytes_per_pixel == 4) target[3] = source[3];
}

// Checked before the image is allocated: a run packet of 1 + bpp bytes gives
// at most 128 pixels, so a short file cannot claim a huge picture.
bool enough_data(size_t data_size, size_t pixel_count, size_t bpp, uint8_t image_type) {
    // Dividing the data size avoids the product pixel_count * bpp, which could overflow a 32-bit
    // size_t.
    if (image_type == kUncompressed) return data_size / bpp >= pixel_count;
    // For 24-bit pixels, 100 bytes of data allow at most 100 / 4 * 128 = 3200 pixels. This is only
    // an upper bound, so read_run_length still checks each packet.
    return data_size / (1 + bpp) * 128 >= pixel_count;
}

// Has no length check of its own: enough_data must have confirmed that data holds at least
// image.pixels.size() bytes.
void read_uncompressed(std::span<const uint8_t> data, DecodedImage& image) {
    const size_t bpp = static_cast<size_t>(image.channels);
    for (size_t i = 0; i < image.pixels.size(); i += bpp) {
        copy_pixel_swapped(data.data() + i, image.pixels.data() + i, bpp);
    }
}

// Packets must neither run past the image nor past the data.
bool read_run_length(std::span<const uint8_t> data, DecodedImage& image) {
    const size_t bpp = static_cast<size_t>(image.channels);
    const size_t total = image.pixels.size() / bpp;
    size_t produced = 0, at = 0;
    while (produced < total) {
        if (at >= data.size()) return false;
        const uint8_t h = data[at++];
        const bool raw = h < 128;
        // A header below 128 announces h + 1 literal pixels, any other repeats one pixel h - 127
        // times: 2 means three literal pixels, 130 means three copies of the next pixel.
        const size_t count = raw ? size_t{h} + 1 : size_t{h} - 127;
        const size_t source_bytes = raw ? count * bpp : bpp;
        // Reading the header left at no larger than data.size(), so the subtraction cannot wrap.
        // Both limits are tested before any byte of the packet is copied.
        if (produced + count > total || data.size() - at < source_bytes) return false;
        uint8_t* out = image.pixels.data() + produced * bpp;
        for (size_t i = 0; i < count; ++i, out += bpp) {
            // Literal pixels step through the source, while a run rereads the same source pixel.
            copy_pixel_swapped(data.data() + at + (raw ? i * bpp : 0), out, bpp);
        }
        at += source_bytes;
        produced += count;
    }
    return true;
}

}  // namespace

DecodeResult decode_tga(std::span<const uint8_t> file, TgaFlavour flavour,
                        const std::string& shown_path) {
    const Words w = words(flavour);
    uint8_t header[kHeaderSize];
    BinaryReader(file.data(), file.size(), shown_path).bytes(header, kHeaderSize, "the TGA header");
    const uint8_t id_length = header[0];
    const uint8_t colour_map_type = header[1];
    const uint8_t image_type = header[2];
    const int32_t width = le16(header + 12);
    const int32_t height = le16(header + 14);
    const uint8_t depth = header[16];

    // The order of these checks decides the message when several fields are unsupported: a
    // colour-mapped image of type 1 is refused here for its type and does not reach the colour map
    // test.
    if (image_type != kUncompressed && image_type != kRunLength) {
        return refuse(w, shown_path, std::string("Only 24 and 32bit ") + w.format + " supported.");
    }
    if (colour_map_type != 0) {
        return refuse(w, shown_path,
                      std::string("Colormapped ") + w.format + " files not supported.");
    }
    if (depth != 24 && depth != 32) {
        return refuse(w, shown_path,
                      std::string("Only 24 and 32 bit ") + w.format + " files supported.");
    }

    const size_t bpp = depth / 8;
    // The ID length comes from the file and may point past its end. Clamping keeps subspan valid
    // and leaves empty data, which enough_data then refuses for a picture with pixels.
    const size_t start = std::min(kHeaderSize + id_length, file.size());
    const std::span<const uint8_t> data = file.subspan(start);
    const size_t pixel_count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!enough_data(data.size(), pixel_count, bpp, image_type)) return refuse_short(w, shown_path);

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.channels = static_cast<int32_t>(bpp);
    image.pixels.resize(pixel_count * bpp);
    if (image_type == kUncompressed) {
        read_uncompressed(data, image);
    } else if (!read_run_length(data, image)) {
        return refuse_short(w, shown_path);
    }
    return DecodeResult::decoded(std::move(image));
}

DecodeResult decode_tga_file(const std::string& path, const std::string& shown_path,
                             TgaFlavour flavour) {
    // Tested before reading because a missing file has its own caption, not the one used for bad
    // content.
    if (!file_exists(path)) {
        return DecodeResult::refused(words(flavour).not_found, "File not found  - " + shown_path);
    }
    return decode_tga(read_file_bytes(path), flavour, shown_path);
}

}  // namespace umo
