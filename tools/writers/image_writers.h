#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

// Writers of the image formats the texture loaders read, for fixtures and the
// demo level. Pixels are given as R, G, B (or R, G, B, A) bytes.

// An uncompressed TGA (type 2) of 24 or 32 bits; rows in the order given
// (the loader takes the first row as the bottom one). id is the image ID field.
std::vector<uint8_t> write_tga(int32_t width, int32_t height, int32_t depth,
                               const std::vector<uint8_t>& pixels, const std::string& id = "");

// The 18-byte TGA header alone: for fixtures that hand-craft the pixel data.
std::vector<uint8_t> tga_header(int32_t width, int32_t height, int32_t depth, uint8_t image_type,
                                uint8_t id_length = 0, uint8_t colour_map_type = 0);

// A 24-bit bottom-up BMP with rows padded to four bytes; rows given bottom
// first. Fails when the pixels are not width x height.
std::vector<uint8_t> write_bmp24(int32_t width, int32_t height, const std::vector<uint8_t>& rgb);

// A baseline JPEG of R, G, B pixels, rows given top first. Fails when the
// pixels are not width x height, or there are none.
std::vector<uint8_t> write_jpeg(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                                int quality = 95);

// A material file (.utex): four header bytes, then the JPEG stream.
std::vector<uint8_t> write_material_file(const std::vector<uint8_t>& jpeg);

// A texture pack (textures.ums): each entry's length, then its bytes.
std::vector<uint8_t> write_texture_pack(const std::vector<std::vector<uint8_t>>& entries);

}  // namespace umo
