/*
 * Builds TGA, BMP and JPEG images, material files and texture packs as byte vectors in memory;
 * nothing here touches the disk. The TGA and BMP writers lay out their headers by hand through
 * put16 and put32 and swap R, G, B into the B, G, R order those formats store. The JPEG writer
 * leaves the encoding to libjpeg, with Compressor owning the library state and the output memory.
 * BMP and JPEG input must pass check_rgb_size before a pixel is read.
 */
#include "writers/image_writers.h"

#include <algorithm>
#include <cstdlib>

#include <jpeglib.h>

#include "core/error.h"
#include "writers/binary_writer.h"

namespace umo {

namespace {

// Overwrites bytes in place, low byte first, and does not grow the vector: at + 1 must already be
// inside it.
void put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// The writers read width x height pixels of R, G, B: a buffer of another
// size must not reach them.
void check_rgb_size(const char* format, int32_t width, int32_t height,
                    const std::vector<uint8_t>& rgb) {
    // The signs are tested first, since a negative size would turn into a huge size_t. A 2 x 2
    // picture needs 12 bytes; a zero side passes with an empty buffer.
    if (width < 0 || height < 0 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        throw Error(std::string(format) + ": pixel buffer does not match " + std::to_string(width) +
                    " x " + std::to_string(height));
    }
}

// libjpeg's default handler ends the process, and a replacement must not return to the library, so
// this one throws the formatted message.
[[noreturn]] void throw_jpeg_error(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    throw Error(std::string("JPEG: ") + text);
}

// The compressor and the memory libjpeg writes into (released with free).
struct Compressor {
    Compressor() {
        // The error handler has to be in place before jpeg_create_compress, which can already
        // report an error.
        info.err = jpeg_std_error(&errors);
        errors.error_exit = throw_jpeg_error;
        jpeg_create_compress(&info);
    }
    ~Compressor() {
        jpeg_destroy_compress(&info);
        // jpeg_mem_dest allocates the buffer with malloc, so it takes free, not delete.
        std::free(buffer);
    }
    // info.err points at the errors member of the same object, and buffer is owned: a copy would
    // refer to the old object and free the memory twice.
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    jpeg_error_mgr errors{};
    jpeg_compress_struct info{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

}  // namespace

std::vector<uint8_t> tga_header(int32_t width, int32_t height, int32_t depth, uint8_t image_type,
                                uint8_t id_length, uint8_t colour_map_type) {
    std::vector<uint8_t> h(18, 0);
    h[0] = id_length;
    h[1] = colour_map_type;
    h[2] = image_type;
    put16(h, 12, static_cast<uint32_t>(width));
    put16(h, 14, static_cast<uint32_t>(height));
    h[16] = static_cast<uint8_t>(depth);
    return h;
}

// depth must be 24 or 32, and id at most 255 bytes, as its length is stored in one byte. The pixel
// count is not compared with width x height.
std::vector<uint8_t> write_tga(int32_t width, int32_t height, int32_t depth,
                               const std::vector<uint8_t>& pixels, const std::string& id) {
    std::vector<uint8_t> out = tga_header(width, height, depth, 2, static_cast<uint8_t>(id.size()));
    out.insert(out.end(), id.begin(), id.end());
    const size_t bpp = static_cast<size_t>(depth / 8);
    // An incomplete last pixel is left out: 7 bytes at 24 bits give two pixels.
    for (size_t i = 0; i + bpp <= pixels.size(); i += bpp) {
        out.push_back(pixels[i + 2]);
        out.push_back(pixels[i + 1]);
        out.push_back(pixels[i]);
        if (bpp == 4) out.push_back(pixels[i + 3]);
    }
    return out;
}

std::vector<uint8_t> write_bmp24(int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
    check_rgb_size("BMP", width, height, rgb);
    // Rounds the row up to a multiple of 4: width 5 has 15 bytes, and (15 + 3) / 4 * 4 = 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t data_size = stride * static_cast<size_t>(height);
    // The 54 bytes are the 14-byte file header and the 40-byte info header. The zero fill also
    // supplies the row padding and the fields not set below.
    std::vector<uint8_t> out(54 + data_size, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<uint32_t>(out.size()));
    put32(out, 10, 54);
    put32(out, 14, 40);
    put32(out, 18, static_cast<uint32_t>(width));
    put32(out, 22, static_cast<uint32_t>(height));
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, static_cast<uint32_t>(data_size));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t src = (static_cast<size_t>(y) * width + x) * 3;
            const size_t dst = 54 + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            out[dst] = rgb[src + 2];
            out[dst + 1] = rgb[src + 1];
            out[dst + 2] = rgb[src];
        }
    }
    return out;
}

std::vector<uint8_t> write_jpeg(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                                int quality) {
    check_rgb_size("JPEG", width, height, rgb);
    // An empty picture passes the size check above, so it is refused separately.
    if (width == 0 || height == 0) throw Error("JPEG: a picture needs at least one pixel");
    Compressor c;
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = static_cast<JDIMENSION>(width);
    c.info.image_height = static_cast<JDIMENSION>(height);
    c.info.input_components = 3;
    c.info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call; they also reset the
    // quality, so that comes after.
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, quality, TRUE);
    jpeg_start_compress(&c.info, TRUE);
    const size_t stride = static_cast<size_t>(width) * 3;
    while (c.info.next_scanline < c.info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + c.info.next_scanline * stride;
        jpeg_write_scanlines(&c.info, &row, 1);
    }
    jpeg_finish_compress(&c.info);
    // buffer and size are final only after jpeg_finish_compress. The bytes are copied out before
    // the Compressor's destructor frees them.
    return std::vector<uint8_t>(c.buffer, c.buffer + c.size);
}

std::vector<uint8_t> write_material_file(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> out(4 + jpeg.size(), 0);
    std::copy(jpeg.begin(), jpeg.end(), out.begin() + 4);
    return out;
}

std::vector<uint8_t> write_texture_pack(const std::vector<std::vector<uint8_t>>& entries) {
    BinaryWriter out;
    // No entry count is written: entries of 5 and 0 bytes give 4 + 5 + 4 = 13 bytes.
    for (const auto& e : entries) {
        out.i32(static_cast<int32_t>(e.size()));
        out.bytes(e.data(), e.size());
    }
    return out.data();
}

}  // namespace umo
