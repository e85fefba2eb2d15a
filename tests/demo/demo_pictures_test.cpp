/*
 * Checks painted canvases, the image writers and the noise functions through small results worked
 * out by hand. The canvas tests paint each pixel's own coordinates as its colour, so reading a
 * pixel back shows where the shader was sampled. The picture tests send a canvas through JPEG
 * encoding, decoding and the material wrapper. The noise tests compare values at lattice points,
 * over a range and one period apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "demo/canvas.h"
#include "demo/noise.h"
#include "render/image/jpeg_decoder.h"
#include "writers/image_writers.h"

namespace umo::test {
namespace {

using demo::Canvas;
using demo::Rgb;

// The shader's (u, v) in the red and green channels, blue marks a painted pixel.
Rgb where(double u, double v) {
    return {u, v, 1};
}

// The rect is left, top, right, bottom, here 4 pixels wide and 2 high, and the shader is sampled
// at pixel centres. Pixel (2, 2) gets u = 0.5 / 4 = 0.125 and v = 1 - 0.5 / 2 = 0.75.
TEST(DemoCanvas, PaintRegionFillsItsRectWithVRunningUpwards) {
    Canvas c(8, 8);
    c.paint_region({2, 2, 6, 4}, where);
    EXPECT_DOUBLE_EQ(c.at(2, 2).r, 0.125);  // top left of the region
    EXPECT_DOUBLE_EQ(c.at(2, 2).g, 0.75);
    EXPECT_DOUBLE_EQ(c.at(5, 3).r, 0.875);  // bottom right
    EXPECT_DOUBLE_EQ(c.at(5, 3).g, 0.25);
    // Right and bottom are exclusive: column 6 and row 4 stay unpainted.
    const std::pair<int32_t, int32_t> outside[] = {{1, 2}, {6, 2}, {2, 1}, {2, 4}};
    for (const auto& [x, y] : outside) {
        EXPECT_EQ(c.at(x, y).b, 0) << x << ", " << y;
    }
}

TEST(DemoCanvas, PaintRegionStopsAtTheBordersInsteadOfWrapping) {
    Canvas c(8, 8);
    c.paint_region({6, 6, 10, 10}, where);
    EXPECT_EQ(c.at(7, 7).b, 1);
    // u still spans the full 4 columns although only 2 fit on the canvas: (1 + 0.5) / 4 = 0.375.
    EXPECT_DOUBLE_EQ(c.at(7, 6).r, 0.375);
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 6; ++y) EXPECT_EQ(c.at(x, y).b, 0) << x << ", " << y;
    }
}

// A colour divided by 255 and scaled back can land just under its integer, so a conversion that
// truncates would lose 1 for some values. Hence the run over all 256.
TEST(DemoCanvas, ColoursGivenIn255ComeOutAsTheSameBytes) {
    for (int v = 0; v <= 255; ++v) {
        Canvas c(1, 1);
        c.at(0, 0) = demo::rgb255(v, 255 - v, v / 2);
        const auto bytes = c.rgb_top_first();
        EXPECT_EQ(bytes, (std::vector<uint8_t>{uint8_t(v), uint8_t(255 - v), uint8_t(v / 2)}));
    }
}

TEST(DemoPictures, ACanvasEncodesToAJpegTheDecoderReadsBack) {
    // One flat colour keeps the JPEG loss small enough for a tolerance of 4.
    const Canvas c = demo::paint(16, 8, [](double, double) { return demo::rgb255(200, 100, 50); });
    const auto jpeg = demo::encode_jpeg(c);
    const DecodedImage image = decode_jpeg(jpeg);
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    EXPECT_NEAR(image.pixels[0], 200, 4);
    EXPECT_NEAR(image.pixels[1], 100, 4);
    EXPECT_NEAR(image.pixels[2], 50, 4);
    const auto utex = write_material_file(jpeg);
    ASSERT_EQ(utex.size(), jpeg.size() + 4);
    EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.end(), utex.begin() + 4));
}

TEST(DemoPictures, TheImageWritersRefusePixelsThatDoNotFitTheSize) {
    const std::vector<uint8_t> rgb(16 * 8 * 3, 100);
    EXPECT_NO_THROW(write_jpeg(16, 8, rgb));
    EXPECT_NO_THROW(write_bmp24(16, 8, rgb));
    struct Case {
        int32_t width, height;
        size_t bytes;
    };
    // 16 x 8 pixels of 3 bytes make 384. The negative pair multiplies to the same 384, so the
    // signs have to be checked apart from the product.
    const Case cases[] = {
        {16, 9, rgb.size()},      // rows past the end
        {16, 7, rgb.size()},      // rows left over
        {16, 8, rgb.size() - 1},  // a pixel cut short
        {-16, -8, rgb.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<uint8_t> pixels(c.bytes, 100);
        EXPECT_THROW(write_jpeg(c.width, c.height, pixels), Error);
        EXPECT_THROW(write_bmp24(c.width, c.height, pixels), Error);
    }
    // Zero pixels need zero bytes, so the empty list fits the size and the refusal must come from
    // the width.
    EXPECT_THROW(write_jpeg(0, 8, {}), Error);  // a JPEG has a pixel at least
}

TEST(DemoNoise, UntiledNoiseMeetsItsLatticeAndStaysInRange) {
    for (int32_t x = -3; x <= 3; ++x) {
        for (int32_t y = -3; y <= 3; ++y) {
            EXPECT_EQ(demo::value_noise(x, y, 5), demo::quick_hash01(x, y, 5));
        }
    }
    for (int i = 0; i < 500; ++i) {
        const double x = i * 0.37 - 90, y = i * 0.11 + 3;
        const double n = demo::fractal_noise(x, y, 7, 4);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
    }
}

// With no octaves both the sum and its weights are zero, and 0 / 0 would give NaN, which equals
// nothing and would fail here.
TEST(DemoNoise, NoOctavesGiveZeroRatherThanNaN) {
    EXPECT_EQ(demo::fractal_noise(0.3, 0.4, 1, 0), 0);
    EXPECT_EQ(demo::tiled_fbm(0.3, 0.4, 4, 0, 1), 0);
}

TEST(DemoNoise, TiledNoiseRepeatsOncePerTexture) {
    for (const double u : {0.05, 0.3, 0.71}) {
        EXPECT_NEAR(demo::tiled_fbm(u, 0.4, 4, 3, 9), demo::tiled_fbm(u + 1, 0.4, 4, 3, 9), 1e-12);
        // v is one period lower, 0.4 - 1 = -0.6, which also covers negative coordinates.
        EXPECT_NEAR(demo::tiled_fbm(u, 0.4, 4, 3, 9), demo::tiled_fbm(u, -0.6, 4, 3, 9), 1e-12);
    }
}

}  // namespace
}  // namespace umo::test
