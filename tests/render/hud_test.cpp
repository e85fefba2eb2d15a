/*
 * Checks what the HUD paints over a frame by sampling single pixels, with y counted from the
 * bottom of the window. The Hud tests use a 640 x 480 window with a blue clear colour and made-up
 * font textures whose cells are either opaque or transparent, so a pixel tells whether a given
 * glyph landed there. Message tests also move the platform's clock between frames. The last test
 * draws world lines instead, in the default window.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/gl_state.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;
using test::Rgba;

constexpr Rgba kBackground{0, 0, 255, 255};
// 0.8 and 0.4 of full scale: 0.8 x 255 = 204 and 0.4 x 255 = 102.
constexpr Rgba kRed{204, 0, 0, 255};
constexpr Rgba kGrey{102, 102, 102, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A font texture of one row of cells, eight texels each: opaque white where
// opaque(cell), transparent elsewhere. The HUD blends only when an object has
// set the blend function, so a cell's centre is sampled from its own texels.
template <class Opaque>
uint32_t font(int32_t cells, Opaque opaque) {
    constexpr int32_t kTexels = 8;
    std::vector<uint8_t> rgba;
    // One texel row is enough, since cells differ only from left to right.
    for (int32_t c = 0; c < cells; ++c) {
        const uint8_t a = opaque(c) ? 255 : 0;
        for (int32_t i = 0; i < kTexels; ++i) rgba.insert(rgba.end(), {255, 255, 255, a});
    }
    return create_texture(cells * kTexels, 1, GL_RGBA, rgba.data());
}

class Hud : public test::RenderTest {
  protected:
    Hud() : RenderTest(640, 480) {
        world.clear_color = {0, 0, 1};
        // Has to follow the assignment above, because it passes clear_color on to GL.
        set_gl_state(world);
    }
};

TEST_F(Hud, BarsAndCrossHair) {
    draw_frames(1);
    // Rows 29 and 450 are the innermost rows of the two 30-row bars.
    for (const auto& [x, y] : {std::pair{5, 5}, {630, 29}, {5, 450}, {630, 475}}) {
        EXPECT_TRUE(near_rgb(pixel(x, y), {0, 0, 0, 255}, 0)) << x << ", " << y;
    }
    EXPECT_TRUE(near_rgb(pixel(300, 31), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(300, 448), kBackground, 0));
    const Rgba grey{128, 128, 128, 255};
    for (const auto& [x, y] :
         {std::pair{323, 239}, {323, 240}, {316, 240}, {319, 243}, {320, 236}}) {
        EXPECT_TRUE(near_rgb(pixel(x, y), grey, 1)) << x << ", " << y;
    }
    // One point between the arms, then one beyond the right end and one beyond the upper end.
    for (const auto& [x, y] : {std::pair{323, 243}, {328, 240}, {320, 248}}) {
        EXPECT_TRUE(near_rgb(pixel(x, y), kBackground, 0)) << x << ", " << y;
    }
}

TEST_F(Hud, CountersLandOnTheirCellsAndPlaces) {
    // Digits 1, 2 and 6 are opaque: life 100 shows its first digit only,
    // magazine 12 both, ammunition 60 its first.
    orender.font_tex = font(10, [](int d) { return d == 1 || d == 2 || d == 6; });
    world.life = 100;
    world.magazine = 12;
    world.ammo = 60;
    draw_frames(1);
    // Samples are near digit centres. Life digits are 20 pixels wide from x 25, so 35, 55 and 75;
    // magazine digits 15 wide from 25; ammo digits 7 wide from 57. Where no digit is drawn at all,
    // the tolerance is 0.
    EXPECT_TRUE(near_rgb(pixel(35, 75), kRed, 6));
    EXPECT_TRUE(near_rgb(pixel(55, 75), kBackground, 6));
    EXPECT_TRUE(near_rgb(pixel(75, 75), kBackground, 6));
    EXPECT_TRUE(near_rgb(pixel(22, 75), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(32, 42), kGrey, 6));
    EXPECT_TRUE(near_rgb(pixel(47, 42), kGrey, 6));
    EXPECT_TRUE(near_rgb(pixel(47, 57), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(60, 34), kGrey, 6));
    EXPECT_TRUE(near_rgb(pixel(67, 34), kBackground, 6));
    EXPECT_TRUE(near_rgb(pixel(60, 42), kBackground, 0));
}

TEST_F(Hud, ANegativeCounterShowsAsZero) {
    orender.font_tex = font(10, [](int) { return true; });
    world.life = -5;
    draw_frames(1);
    // All digits are opaque, so this proves a single digit is drawn, without a second place at x
    // 55, but not which digit it is.
    EXPECT_TRUE(near_rgb(pixel(35, 75), kRed, 6));
    EXPECT_TRUE(near_rgb(pixel(55, 75), kBackground, 0));
}

TEST_F(Hud, AnEmptyMagazineShowsTheReloadHint) {
    // Every glyph cell opaque but the blank's (62).
    orender.font2_tex = font(80, [](int g) { return g != 62; });
    world.magazine = 1;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(pixel(127, 40), kBackground, 0));
    world.magazine = 0;
    draw_frames(1);
    // "R: Reload" from x 120, 14 pixels a glyph, y 25 to 55.
    EXPECT_TRUE(near_rgb(pixel(127, 40), kWhite, 12));       // R
    EXPECT_TRUE(near_rgb(pixel(141, 40), kWhite, 12));       // :
    EXPECT_TRUE(near_rgb(pixel(155, 40), kBackground, 12));  // blank
    EXPECT_TRUE(near_rgb(pixel(169, 40), kWhite, 12));       // R
    EXPECT_TRUE(near_rgb(pixel(239, 40), kWhite, 12));       // d
    // Nine glyphs end at 120 + 9 x 14 = 246.
    EXPECT_TRUE(near_rgb(pixel(250, 40), kBackground, 0));
    EXPECT_TRUE(near_rgb(pixel(127, 57), kBackground, 0));
}

TEST_F(Hud, AMessageShowsForThreeSeconds) {
    orender.font2_tex = font(80, [](int) { return true; });
    orender.toptext = "Hi";
    // The middle of the first glyph, which starts at x 10 and is 14 pixels wide.
    const auto shown = [&] { return near_rgb(pixel(17, 430), kWhite, 12); };
    draw_frames(1);
    EXPECT_FALSE(shown()) << "texttime 0 never shows";
    orender.texttime = static_cast<int32_t>(platform.ticks()) + 3000;
    draw_frames(1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(near_rgb(pixel(31, 430), kWhite, 12));
    EXPECT_TRUE(near_rgb(pixel(45, 430), kBackground, 0));  // two glyphs end at x 38
    // texttime is the moment the message ends: it still shows one tick before and is gone on the
    // tick itself.
    platform.advance(2999);
    draw_frames(1);
    EXPECT_TRUE(shown());
    platform.advance(1);
    draw_frames(1);
    EXPECT_FALSE(shown());
}

// The tick count is 32 bits wide: past 2^31 (24.9 days up) a message's time
// is negative as a signed value, and near 2^32 it wraps past 0.
TEST_F(Hud, AMessageShowsForThreeSecondsAtEveryClock) {
    orender.font2_tex = font(80, [](int) { return true; });
    orender.toptext = "Hi";
    const auto shown = [&] { return near_rgb(pixel(17, 430), kWhite, 12); };
    for (const uint32_t clock : {0x7FFFF000u, 0x80000000u, 0xC0000000u, 0xFFFFF000u, 0xFFFFFFFFu}) {
        platform.set_ticks(clock);
        // The sum is made unsigned, where it wraps, and only then cast. From 0xFFFFFFFF the end is
        // 2999, a smaller number than the start, yet the message has to last just as long.
        orender.texttime = static_cast<int32_t>(platform.ticks() + 3000);
        draw_frames(1);
        EXPECT_TRUE(shown()) << clock;
        platform.advance(2999);
        draw_frames(1);
        EXPECT_TRUE(shown()) << clock << " + 2999";
        platform.advance(1);
        draw_frames(1);
        EXPECT_FALSE(shown()) << clock << " + 3000";
    }
}

TEST_F(Hud, ATimeOfZeroNeverShows) {
    orender.font2_tex = font(80, [](int) { return true; });
    orender.toptext = "Hi";
    orender.texttime = 0;
    // Judged by wrapped difference alone, 0 would lie ahead of the last three clocks, 4096 ticks
    // ahead of 0xFFFFF000, and the message would show. Zero therefore has to be a case of its own.
    for (const uint32_t clock : {5000u, 0x80000001u, 0xC0000000u, 0xFFFFF000u}) {
        platform.set_ticks(clock);
        draw_frames(1);
        EXPECT_FALSE(near_rgb(pixel(17, 430), kWhite, 12)) << clock;
    }
}

TEST_F(Hud, LeavesTheProjectionMatrixSelectedAndDepthTestOn) {
    draw_frames(1);
    // The HUD draws without the depth test, so it has to switch it on again for the next frame's
    // objects; blending stays on.
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

class Lines : public test::RenderTest {};

TEST_F(Lines, StripsDrawInTheirWidthAndColourAndSkipBadIndices) {
    world.lines.push_back(std::make_unique<TLine>());
    TLine& l = *world.lines.back();
    l.punkte = {{-1, 0.5, -4}, {1, 0.5, -4}};
    // Pairs index punkte from 0: only the first is valid, 7 is past the end and -1 before the
    // start.
    l.lines = {{0, 1}, {0, 7}, {-1, 1}};
    l.color = {0, 255, 0, 0};
    l.dicke = 3;
    world.lines.push_back(std::make_unique<TLine>());  // no pairs: nothing drawn
    draw_frames(1);
    const auto p = project(0.5, 0.5, 4);
    // A width of 3 covers the row of the line and one on either side.
    for (const int dy : {-1, 0, 1}) {
        EXPECT_TRUE(near_rgb(pixel(p[0], p[1] + dy), {0, 255, 0, 255}, 0)) << dy;
    }
    EXPECT_TRUE(near_rgb(pixel(p[0], p[1] + 3), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near_rgb(pixel(p[0], p[1] - 3), {0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace umo
