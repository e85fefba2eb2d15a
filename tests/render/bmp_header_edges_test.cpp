#include <gtest/gtest.h>

#include "render/image/bmp_decoder.h"
#include "support/bmp_builder.h"

namespace umo {
namespace {

using test::bmp;

// One pixel unless a case says otherwise.
struct Bmp : test::BmpSpec {
    Bmp() {
        width = 1;
        height = 1;
    }
};

std::vector<uint8_t> pixels_of(const DecodeResult& r) {
    EXPECT_TRUE(r.image.has_value()) << r.message.text;
    return r.image ? r.image->pixels : std::vector<uint8_t>{};
}

constexpr uint32_t kBitfields = 3;
const std::vector<uint32_t> kStandardMasks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};

// The palette follows the info header whatever its size; its last entry
// (255 of an 8-bit picture with no colour count) is used, the index just
// past a short palette gives black.
TEST(BmpHeaderEdges, PalettesFollowTheHeaderAndEndWhereTheySay) {
    Bmp v5;
    v5.info_size = 124;
    v5.width = 2;
    v5.bpp = 8;
    v5.colours_used = 2;
    v5.palette = {1, 2, 3, 0, 4, 5, 6, 0};
    v5.pixels = {1, 0, 0, 0};
    EXPECT_EQ(pixels_of(decode_bmp(bmp(v5))), (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));

    Bmp full;
    full.bpp = 8;
    full.palette.assign(256 * 4, 0);
    full.palette[255 * 4 + 0] = 30, full.palette[255 * 4 + 1] = 20, full.palette[255 * 4 + 2] = 10;
    full.pixels = {255, 0, 0, 0};
    EXPECT_EQ(pixels_of(decode_bmp(bmp(full))), (std::vector<uint8_t>{10, 20, 30}));

    Bmp two;
    two.width = 2;
    two.bpp = 8;
    two.colours_used = 2;
    two.palette = {1, 2, 3, 0, 4, 5, 6, 0};
    two.pixels = {2, 9, 9, 9};  // index 2 is the first past the palette
    EXPECT_EQ(pixels_of(decode_bmp(bmp(two))), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

// Masks after a 40-byte header are skipped; inside a larger header they are
// not skipped twice. Only B, G, R, X masks are read; the red mask alone
// being different is enough to refuse.
TEST(BmpHeaderEdges, ColourMasksAreReadWhereTheyLie) {
    for (const uint32_t info : {40u, 108u}) {
        SCOPED_TRACE(info);
        Bmp s;
        s.info_size = info;
        s.bpp = 32;
        s.compression = kBitfields;
        s.masks = kStandardMasks;
        s.pixels = {1, 2, 3, 0};
        EXPECT_EQ(pixels_of(decode_bmp(bmp(s))), (std::vector<uint8_t>{3, 2, 1}));
        s.masks[0] = 0xFF000000u;
        EXPECT_FALSE(decode_bmp(bmp(s)).image);
    }
}

// Sizes at their limits: 65535 pixels either way are read, an info header
// shorter than 40 bytes is refused, the last row needs no padding, and a
// picture of no rows whose palette ends the file is empty but read.
TEST(BmpHeaderEdges, SizesAtTheirLimits) {
    Bmp wide;
    wide.width = 65535;
    wide.pixels.assign(65535 * 3 + 3, 7);
    const DecodeResult w = decode_bmp(bmp(wide));
    ASSERT_TRUE(w.image) << w.message.text;
    EXPECT_EQ(w.image->width, 65535);

    Bmp tall;
    tall.height = 65535;
    tall.pixels.assign(65535 * 4, 7);
    const DecodeResult t = decode_bmp(bmp(tall));
    ASSERT_TRUE(t.image) << t.message.text;
    EXPECT_EQ(t.image->height, 65535);

    Bmp core;
    core.info_size = 39;
    core.pixels = {1, 2, 3, 0};
    EXPECT_FALSE(decode_bmp(bmp(core)).image);

    Bmp unpadded;
    unpadded.width = 3;
    unpadded.height = 2;
    unpadded.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(
        pixels_of(decode_bmp(bmp(unpadded))),
        (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10, 15, 14, 13, 18, 17, 16}));

    Bmp empty;
    empty.height = 0;
    empty.bpp = 8;
    empty.colours_used = 1;
    empty.palette = {1, 2, 3, 0};
    const DecodeResult e = decode_bmp(bmp(empty));
    ASSERT_TRUE(e.image) << e.message.text;
    EXPECT_TRUE(e.image->pixels.empty());
}

}  // namespace
}  // namespace umo
