#include <gtest/gtest.h>

#include <span>

#include "render/image/tga_decoder.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The longest packets: header 127 is a raw packet of 128 pixels, header 255
// a run of 128 pixels, which fills a 128-pixel picture from four bytes.
TEST(TgaPacketEdges, TheLongestRawAndRunPacketsHold128Pixels) {
    std::vector<uint8_t> raw = {127};
    std::vector<uint8_t> want_raw;
    for (int i = 0; i < 128; ++i) {
        const auto v = static_cast<uint8_t>(i);
        raw.insert(raw.end(), {v, uint8_t(v + 1), uint8_t(v + 2)});  // B, G, R
        want_raw.insert(want_raw.end(), {uint8_t(v + 2), uint8_t(v + 1), v});
    }
    const DecodeResult r =
        decode_tga(cat(tga_header(128, 1, 24, 10), raw), TgaFlavour::tga, "r.tga");
    ASSERT_TRUE(r.image) << r.message.text;
    EXPECT_EQ(r.image->pixels, want_raw);

    const DecodeResult run =
        decode_tga(cat(tga_header(64, 2, 24, 10), {255, 3, 2, 1}), TgaFlavour::tga, "u.tga");
    ASSERT_TRUE(run.image) << run.message.text;
    std::vector<uint8_t> want_run;
    for (int i = 0; i < 128; ++i) want_run.insert(want_run.end(), {1, 2, 3});
    EXPECT_EQ(run.image->pixels, want_run);
}

// The decoder reads the bytes it was given and not one more: packets that end
// with the data before the picture is full are refused, even when the memory
// after the data would hold the missing packet.
TEST(TgaPacketEdges, NothingPastTheDataIsRead) {
    const std::vector<uint8_t> buffer =
        cat(tga_header(2, 1, 24, 10), {128, 3, 2, 1, /* past the data: */ 128, 6, 5, 4});
    const auto file = std::span<const uint8_t>(buffer).first(buffer.size() - 4);
    const DecodeResult r = decode_tga(file, TgaFlavour::tga, "p.tga");
    EXPECT_FALSE(r.image);
    EXPECT_EQ(r.message, (LoaderMessage{"TGA File Error", "Couldn't read file \"p.tga\"."}));
}

}  // namespace
}  // namespace umo
