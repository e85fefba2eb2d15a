/*
 * BMP files are built in memory, decoded, and their pixels compared byte for byte. The decoder
 * gives tightly packed rows, bottom row first, with red before blue, while the file stores blue
 * first. Refused files must give no image and a message that names the reason.
 */
#include <gtest/gtest.h>

#include "render/image/bmp_decoder.h"
#include "render_fixtures.h"
#include "support/bmp_builder.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

using test::bmp;
using test::BmpSpec;

// A failed decode is reported with its message and gives an empty vector, so the caller's
// comparison fails without reading an absent image.
std::vector<uint8_t> pixels_of(const DecodeResult& r) {
    EXPECT_TRUE(r.image.has_value()) << r.message.text;
    return r.image ? r.image->pixels : std::vector<uint8_t>{};
}

TEST(BmpDecoder, PaddedRowsOfEveryWidthShowUnsheared) {
    // At three bytes a pixel, widths 1 to 5 need 3, 2, 1, 0 and 1 padding bytes to reach a
    // multiple of four, so each possible padding occurs.
    for (int32_t width = 1; width <= 5; ++width) {
        std::vector<uint8_t> rgb;
        for (int32_t y = 0; y < 3; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                // Red follows the column and green the row, so a shifted row or swapped channels
                // change the result.
                rgb.insert(rgb.end(), {uint8_t(x * 40), uint8_t(y * 80), uint8_t(7)});
            }
        }
        const DecodeResult r = decode_bmp(write_bmp24(width, 3, rgb));
        EXPECT_EQ(pixels_of(r), rgb) << "width " << width;
        ASSERT_TRUE(r.image);
        EXPECT_EQ(r.image->channels, 3);
        EXPECT_EQ(r.image->width, width);
        EXPECT_EQ(r.image->height, 3);
    }
}

TEST(BmpDecoder, ReadsPixelsFromTheDataOffset) {
    BmpSpec s;
    s.width = 1;
    s.height = 1;
    s.gap = 6;
    s.pixels = {1, 2, 3, 0};
    EXPECT_EQ(pixels_of(decode_bmp(bmp(s))), (std::vector<uint8_t>{3, 2, 1}));
}

TEST(BmpDecoder, TopDownRowsComeOutBottomRowFirst) {
    BmpSpec s;
    s.width = 1;
    s.height = -2;
    s.pixels = {10, 20, 30, 0, 40, 50, 60, 0};  // top row first
    // The row stored second, 40 50 60, must come out first, with its bytes turned to 60 50 40.
    EXPECT_EQ(pixels_of(decode_bmp(bmp(s))), (std::vector<uint8_t>{60, 50, 40, 30, 20, 10}));
}

TEST(BmpDecoder, EightBitImagesLookUpTheirPalette) {
    BmpSpec s;
    s.width = 3;
    s.height = 1;
    s.bpp = 8;
    s.colours_used = 2;
    s.palette = {255, 0, 0, 0, 0, 0, 255, 0};  // blue, red
    s.pixels = {1, 0, 7, 0};                   // index 7 lies outside the palette
    // Index 1 gives red, index 0 blue, and index 7 black; the fourth stored byte only pads the
    // row.
    EXPECT_EQ(pixels_of(decode_bmp(bmp(s))), (std::vector<uint8_t>{255, 0, 0, 0, 0, 255, 0, 0, 0}));
}

TEST(BmpDecoder, ThirtyTwoBitImagesDropTheirFourthByte) {
    BmpSpec s;
    s.width = 2;
    s.height = 1;
    s.bpp = 32;
    s.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    const DecodeResult r = decode_bmp(bmp(s));
    EXPECT_EQ(pixels_of(r), (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
}

TEST(BmpDecoder, RefusesWhatItCannotRead) {
    const std::string data = "Error reading bitmap data";
    struct Case {
        const char* what;
        BmpSpec spec;
        std::string text;
    };
    BmpSpec rle;
    rle.bpp = 8;
    rle.compression = 1;
    // 256 entries of four bytes make a full palette, so the refusal cannot come from a short one.
    rle.palette = std::vector<uint8_t>(1024, 0);
    rle.pixels = {0, 1};
    BmpSpec short_data;
    short_data.pixels = {1, 2, 3, 0, 0, 0, 0, 0, 4, 5};  // second row cut off
    BmpSpec short_palette;
    short_palette.colours_used = 4;
    // Four entries need 16 bytes, and only three are there.
    short_palette.palette = {1, 2, 3};
    BmpSpec huge;
    huge.width = 70000;
    huge.height = 1;
    BmpSpec negative;
    negative.width = -2;
    BmpSpec sixteen;
    sixteen.bpp = 16;
    sixteen.pixels = std::vector<uint8_t>(8, 0);
    const Case cases[] = {
        {"run-length compressed", rle, data},
        {"pixel data shorter than the rows", short_data, data},
        {"palette shorter than its count", short_palette, "Error reading palette"},
        {"width above 65535", huge, data},
        {"negative width", negative, data},
        {"16 bits per pixel", sixteen, data},
    };
    for (const Case& c : cases) {
        const DecodeResult r = decode_bmp(bmp(c.spec));
        EXPECT_FALSE(r.image) << c.what;
        // The text is checked too, so a file refused for the wrong reason still fails.
        EXPECT_EQ(r.message, (LoaderMessage{"BMP Unit", c.text})) << c.what;
    }
}

TEST(BmpDecoder, AFileShorterThanItsHeadersIsRefused) {
    // Past the 14-byte file header only six bytes are left for the info header.
    const std::vector<uint8_t> file(20, 0);
    EXPECT_EQ(decode_bmp(file).message, (LoaderMessage{"BMP Unit", "Error reading bitmap data"}));
}

TEST(BmpDecoder, AMissingFileNamesThePathAsShown) {
    test::TempDir dir;
    // The file is opened by the first path, but the message must carry the second.
    const DecodeResult r = decode_bmp_file(dir.file("none.bmp"), "Textures\\none.bmp");
    EXPECT_EQ(r.message, (LoaderMessage{"BMP Unit", "Error opening Textures\\none.bmp"}));
}

}  // namespace
}  // namespace umo
