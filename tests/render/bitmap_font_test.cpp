#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "render/bitmap_font.h"

namespace umo {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixels_of(const std::string& text) {
    Pixels out;
    for_each_font_pixel(text, [&](int x, int y) { out.insert({x, y}); });
    return out;
}

Pixels shifted(const Pixels& p, int dx) {
    Pixels out;
    for (const auto& [x, y] : p) out.insert({x + dx, y});
    return out;
}

// Each character takes six pixels; a character outside ASCII (two bytes of
// UTF-8) is one closed 5 x 7 box, and "~", the last printable one, has a
// glyph of its own.
TEST(BitmapFont, GlyphsStandSixPixelsApartAndOthersShowAsABox) {
    const Pixels a = pixels_of("A");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(pixels_of(" A"), shifted(a, 6));
    EXPECT_EQ(pixels_of("  A"), shifted(a, 12));

    Pixels box;
    for (int x = 0; x < 5; ++x) box.insert({x, 0}), box.insert({x, 6});
    for (int y = 1; y < 6; ++y) box.insert({0, y}), box.insert({4, y});
    EXPECT_EQ(pixels_of("\xC3\xA9"), box);  // é
    Pixels box_then_a = box;
    for (const auto& p : shifted(a, 6)) box_then_a.insert(p);
    EXPECT_EQ(pixels_of("\xC3\xA9"
                        "A"),
              box_then_a);
    EXPECT_EQ(pixels_of("\x7F"), box);
    EXPECT_NE(pixels_of("~"), box);

    EXPECT_EQ(font_text_width("A"), 6);
    EXPECT_EQ(font_text_width("\xC3\xA9"
                              "A"),
              12);
    EXPECT_EQ(font_text_width(""), 0);
}

}  // namespace
}  // namespace umo
