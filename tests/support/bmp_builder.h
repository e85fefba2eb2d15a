#pragma once

#include <cstdint>
#include <vector>

namespace umo::test {

// A BMP with any header values, for the cases the writer does not make: an
// info header of any size, the colour masks (when given) after the first 40
// bytes of the info header (inside a larger one, or right after a 40-byte
// one), a palette, bytes between the palette and the pixels, and the pixels
// as stored.
struct BmpSpec {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bpp = 24;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
    uint32_t info_size = 40;
    std::vector<uint32_t> masks;
    std::vector<uint8_t> palette;  // B, G, R, X each
    uint32_t gap = 0;              // bytes between palette and pixels
    std::vector<uint8_t> pixels;   // as stored
};

inline std::vector<uint8_t> bmp(const BmpSpec& s) {
    std::vector<uint8_t> out;
    const auto u8 = [&](uint32_t v) { out.push_back(static_cast<uint8_t>(v)); };
    const auto u16 = [&](uint32_t v) { u8(v), u8(v >> 8); };
    const auto u32 = [&](uint32_t v) { u16(v), u16(v >> 16); };
    const uint32_t masks_after = s.info_size == 40 ? static_cast<uint32_t>(s.masks.size()) * 4 : 0;
    const uint32_t offset =
        14 + s.info_size + masks_after + static_cast<uint32_t>(s.palette.size()) + s.gap;
    u8('B'), u8('M');
    u32(offset + static_cast<uint32_t>(s.pixels.size()));
    u32(0);
    u32(offset);
    u32(s.info_size);
    u32(static_cast<uint32_t>(s.width));
    u32(static_cast<uint32_t>(s.height));
    u16(1);
    u16(s.bpp);
    u32(s.compression);
    u32(static_cast<uint32_t>(s.pixels.size()));
    u32(0), u32(0);
    u32(s.colours_used);
    u32(0);
    for (const uint32_t m : s.masks) u32(m);
    for (uint32_t i = 40 + static_cast<uint32_t>(s.masks.size()) * 4; i < s.info_size; ++i) u8(0);
    out.insert(out.end(), s.palette.begin(), s.palette.end());
    for (uint32_t i = 0; i < s.gap; ++i) u8(0xEE);
    out.insert(out.end(), s.pixels.begin(), s.pixels.end());
    return out;
}

}  // namespace umo::test
