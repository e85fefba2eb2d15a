#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "render/gl_state.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;
using test::Rgba;

// An odd window, so that w div 2 and h div 2 differ from w / 2 and h / 2.
constexpr int32_t kW = 641;
constexpr int32_t kH = 481;
constexpr Rgba kBackground{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// Each font cell is 64 x 32 texels, so that a pixel just inside a quad's
// edge samples its own cell only. An opaque cell has four quarters of
// different brightness (left/right, bottom/top), which shows whether a quad
// takes its cell upright and the right way round.
constexpr int32_t kCellW = 64;
constexpr int32_t kCellH = 32;
constexpr uint8_t kBottomLeft = 255, kBottomRight = 128, kTopLeft = 192, kTopRight = 64;

uint32_t quartered_font(int32_t cells, const std::set<int32_t>& opaque) {
    std::vector<uint8_t> rgba;
    for (int32_t v = 0; v < kCellH; ++v) {
        for (int32_t c = 0; c < cells; ++c) {
            const uint8_t a = opaque.count(c) ? 255 : 0;
            for (int32_t u = 0; u < kCellW; ++u) {
                const bool left = u < kCellW / 2, bottom = v < kCellH / 2;
                const uint8_t l =
                    bottom ? (left ? kBottomLeft : kBottomRight) : (left ? kTopLeft : kTopRight);
                rgba.insert(rgba.end(), {l, l, l, a});
            }
        }
    }
    return create_texture(cells * kCellW, kCellH, GL_RGBA, rgba.data());
}

// One quad of the HUD in window pixels: it covers x0 <= x < x1, y0 <= y < y1.
struct Quad {
    std::string what;
    int32_t x0, y0, x1, y1;
    Rgba colour;  // the colour it is drawn with
};

Rgba times(const Rgba& colour, uint8_t l) {
    Rgba out{0, 0, 0, 255};
    for (size_t k = 0; k < 3; ++k)
        out[k] = static_cast<uint8_t>(std::lround(colour[k] * l / 255.0));
    return out;
}

bool covers(const Quad& q, int32_t x, int32_t y) {
    return x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1;
}

class HudEdges : public test::RenderTest {
  protected:
    HudEdges() : RenderTest(kW, kH) {
        world.clear_color = {0, 0, 1};
        set_gl_state(world);
        world.life = 101;
        world.magazine = 12;
        world.ammo = 60;
        // A camera both moved and turned: the HUD does not follow it.
        world.objekte[0]->pos = {1.5, 2, -3, 10, 30, 5};
    }

    // What shows where no opaque quad is: the bars or the clear colour.
    static Rgba behind(int32_t y) { return y < 30 || y >= kH - 30 ? kBlack : kBackground; }

    // The four corner pixels of each opaque quad show their quarter of the
    // cell; the pixels just beyond each edge show what lies behind, unless
    // another opaque quad is there.
    void expect_edges(const std::vector<Quad>& opaque) {
        for (const Quad& q : opaque) {
            SCOPED_TRACE(q.what);
            EXPECT_TRUE(near_rgb(pixel(q.x0, q.y0), times(q.colour, kBottomLeft), 3));
            EXPECT_TRUE(near_rgb(pixel(q.x1 - 1, q.y0), times(q.colour, kBottomRight), 3));
            EXPECT_TRUE(near_rgb(pixel(q.x0, q.y1 - 1), times(q.colour, kTopLeft), 3));
            EXPECT_TRUE(near_rgb(pixel(q.x1 - 1, q.y1 - 1), times(q.colour, kTopRight), 3));
            const int32_t xm = (q.x0 + q.x1) / 2;
            for (const auto& [x, y] : {std::pair{q.x0 - 1, q.y0},
                                       {q.x0 - 1, q.y1 - 1},
                                       {q.x1, q.y0},
                                       {q.x1, q.y1 - 1},
                                       {xm, q.y0 - 1},
                                       {xm, q.y1},
                                       {q.x0, q.y0 - 1},
                                       {q.x1 - 1, q.y1}}) {
                bool other = false;
                for (const Quad& o : opaque) other = other || covers(o, x, y);
                if (!other) {
                    EXPECT_TRUE(near_rgb(pixel(x, y), behind(y), 0)) << x << ", " << y;
                }
            }
        }
    }
};

constexpr Rgba kRed{204, 0, 0, 255};
constexpr Rgba kGrey{102, 102, 102, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// life 101: digits at x 25-45, 45-65, 65-85, y 60-90; magazine 12 at
// x 25-40, 40-55, y 30-55; ammo 60 after two magazine digits at x 57-64,
// 64-71, y 28-40. Two fonts: one shows "1" and "6", the other "0" and "2",
// so that every digit shows once beside transparent neighbours. An empty
// magazine shows its one digit 0, and the ammo moves up to x 42-49.
TEST_F(HudEdges, CounterDigitsCoverExactlyTheirPixels) {
    struct Case {
        int32_t magazine, ammo;
        std::set<int32_t> digits;
        std::vector<Quad> opaque;
    };
    const Case cases[] = {
        {12,
         60,
         {1, 6},
         {{"life 1st", 25, 60, 45, 90, kRed},
          {"life 3rd", 65, 60, 85, 90, kRed},
          {"magazine 1st", 25, 30, 40, 55, kGrey},
          {"ammo 1st", 57, 28, 64, 40, kGrey}}},
        {12,
         60,
         {0, 2},
         {{"life 2nd", 45, 60, 65, 90, kRed},
          {"magazine 2nd", 40, 30, 55, 55, kGrey},
          {"ammo 2nd", 64, 28, 71, 40, kGrey}}},
        {0,
         7,
         {0, 7},
         {{"life 2nd", 45, 60, 65, 90, kRed},
          {"empty magazine", 25, 30, 40, 55, kGrey},
          {"ammo after one digit", 42, 28, 49, 40, kGrey}}},
    };
    for (const Case& c : cases) {
        world.magazine = c.magazine;
        world.ammo = c.ammo;
        orender.font_tex = quartered_font(10, c.digits);
        draw_frames(1);
        expect_edges(c.opaque);
    }
}

// "R: Reload" from (w div 2 - 200, 25) = (120, 25) and the message from
// (10, h - 65) = (10, 416), 14 x 30 pixels a glyph. Cells: "a" 0, "z" 25,
// "R" 43, "e" 4; the others stay transparent.
TEST_F(HudEdges, GlyphsCoverExactlyTheirPixels) {
    world.magazine = 0;
    orender.toptext = "aza";
    orender.texttime = static_cast<int32_t>(platform.ticks()) + 3000;
    struct Case {
        std::set<int32_t> cells;
        std::vector<Quad> opaque;
    };
    const Case cases[] = {
        {{0, 43},
         {{"message a", 10, 416, 24, 446, kWhite},
          {"message 2nd a", 38, 416, 52, 446, kWhite},
          {"reload R", 120, 25, 134, 55, kWhite},
          {"reload 2nd R", 162, 25, 176, 55, kWhite},
          {"reload a", 218, 25, 232, 55, kWhite}}},
        {{25, 4},
         {{"message z", 24, 416, 38, 446, kWhite}, {"reload e", 176, 25, 190, 55, kWhite}}},
    };
    orender.font_tex = quartered_font(10, {});
    for (const Case& c : cases) {
        orender.font2_tex = quartered_font(80, c.cells);
        draw_frames(1);
        expect_edges(c.opaque);
    }
}

// The bars are 30 rows high at the bottom and the top; the cross-hair is two
// lines 2 pixels wide through (w div 2, h div 2) = (320, 240), 6 pixels
// either way.
TEST_F(HudEdges, BarsAndCrossHairEndWhereTheyShould) {
    draw_frames(1);
    for (const int32_t x : {0, 320, kW - 1}) {
        EXPECT_TRUE(near_rgb(pixel(x, 29), kBlack, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, 30), kBackground, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, kH - 31), kBackground, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, kH - 30), kBlack, 0)) << x;
    }
    const Rgba grey{128, 128, 128, 255};
    const auto line_at = [&](int32_t x, int32_t y) { return near_rgb(pixel(x, y), grey, 1); };
    for (int32_t x = 300; x < 340; ++x) {
        for (int32_t y = 220; y < 260; ++y) {
            const bool across = y >= 239 && y <= 240 && x >= 314 && x <= 325;
            const bool down = x >= 319 && x <= 320 && y >= 234 && y <= 245;
            EXPECT_EQ(line_at(x, y), across || down) << x << ", " << y;
        }
    }
}

// At HUD scale 2 every part is laid out as on a screen of half the size and
// drawn twice as large: the bars 60 rows high, the first life digit at x
// 50-90, y 120-180, and the top bar from 2 x (481 / 2 - 30) = 421 up.
TEST_F(HudEdges, AtScaleTwoEveryPartIsTwiceAsLarge) {
    orender.hud_scale = 2;
    orender.font_tex = quartered_font(10, {1});
    draw_frames(1);
    for (const int32_t x : {0, 320, kW - 1}) {
        EXPECT_TRUE(near_rgb(pixel(x, 59), kBlack, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, 60), kBackground, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, 420), kBackground, 0)) << x;
        EXPECT_TRUE(near_rgb(pixel(x, 421), kBlack, 0)) << x;
    }
    // Inside, the digit's red (its quarters blend where the font is stretched).
    const auto red = [&](int32_t x, int32_t y) {
        const Rgba p = pixel(x, y);
        return p[0] > 40 && p[1] == 0 && p[2] == 0;
    };
    for (const auto& [x, y] : {std::pair{50, 120}, {89, 120}, {50, 179}, {89, 179}}) {
        EXPECT_TRUE(red(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(near_rgb(pixel(49, 150), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(90, 150), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(70, 119), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(70, 180), kBackground, 0));
}

// The HUD is drawn without the depth test: it shows over a wall the camera
// almost touches (nearer than the HUD's own depth).
TEST_F(HudEdges, ShowsOverAWallRightAtTheNearPlane) {
    world.objekte[0]->pos = {};
    add_square(0.1002, 1);
    orender.font_tex = quartered_font(10, {1});
    draw_frames(1);
    EXPECT_TRUE(near_rgb(pixel(300, 300), {255, 255, 255, 255}, 0)) << "the wall";
    EXPECT_TRUE(near_rgb(pixel(5, 5), kBlack, 0));
    EXPECT_TRUE(near_rgb(pixel(5, kH - 5), kBlack, 0));
    EXPECT_TRUE(near_rgb(pixel(323, 240), {128, 128, 128, 255}, 1));
    EXPECT_TRUE(near_rgb(pixel(25, 60), times(kRed, kBottomLeft), 3));
}

}  // namespace
}  // namespace umo
