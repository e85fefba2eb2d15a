/*
 * Renders a white square under scene lights and fog volumes and checks pixels, GL state and the
 * fog values kept in orender. Lights and fog worked out in one frame affect the drawing of the
 * next, so tests that look at lit or fogged pixels draw two frames. Expected colours are worked
 * out from GL's fixed-function formulas.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;
using test::Rgba;

class LightsAndFog : public test::RenderTest {
  protected:
    TLicht& add_light(int32_t sektion, Color4 colour) {
        world.lichter.push_back(std::make_unique<TLicht>());
        // The vector holds pointers, so this reference stays valid when more lights are added.
        TLicht& l = *world.lichter.back();
        l.sektion = sektion;
        l.color = colour;
        l.pos = {0, 0, 10, 0, 0, -1};
        return l;
    }
    TFogger& add_fogger(std::array<double, 3> pos, Color4 ambient, Color4 fog, int32_t start,
                        int32_t ende) {
        world.foggers.push_back(std::make_unique<TFogger>(world.random));
        TFogger& f = *world.foggers.back();
        f.pos = pos;
        f.color = ambient;
        f.fogcol = fog;
        f.start = start;
        f.ende = ende;
        return f;
    }
    Rgba centre_right() const {
        const auto p = project(0.5, 0.5, 4);
        return pixel(p[0], p[1]);
    }
};

// GL's defaults for an object without colour material: ambient 0.2 from the
// light model and 0.2 x the white ambient light 7; diffuse 0.8 of the light.
constexpr uint8_t kAmbientOnly = 61;   // 0.24 of 255
// Material ambient 0.2 times the light model's 0.2 is 0.04, about 10 of 255. Light 7 adds 0.2 x 1,
// making 0.24, about 61.
constexpr uint8_t kNoLightAtAll = 10;  // 0.04 of 255

TEST_F(LightsAndFog, LightsOfOneFrameGovernTheNext) {
    add_square(4, 1).light = true;
    add_light(0, {255, 0, 0, 255});
    draw_frames(1);
    EXPECT_TRUE(near_rgb(centre_right(), {kNoLightAtAll, kNoLightAtAll, kNoLightAtAll, 255}));
    draw_frames(1);
    // Red is 0.24 ambient plus 0.8 diffuse, which clamps to 255; green and blue get no diffuse
    // light and stay at the ambient level.
    EXPECT_TRUE(near_rgb(centre_right(), {255, kAmbientOnly, kAmbientOnly, 255}));
}

TEST_F(LightsAndFog, ALightWithSektion9AddsNothing) {
    add_square(4, 1).light = true;
    add_light(9, {255, 0, 0, 255});
    draw_frames(2);
    EXPECT_TRUE(near_rgb(centre_right(), {kAmbientOnly, kAmbientOnly, kAmbientOnly, 255}));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));
}

TEST_F(LightsAndFog, FiveSceneLightsAtMostAndSpotsOnlyForTheFirst) {
    // Six lights are one more than the five that may be switched on.
    for (int i = 0; i < 6; ++i) add_light(0, {255, 255, 255, 255});
    for (const int i : {0, 1}) {
        world.lichter[i]->spot = true;
        world.lichter[i]->cutoff = 30;
        world.lichter[i]->winkel = 5;
    }
    draw_frames(1);
    for (GLenum l = GL_LIGHT0; l <= GL_LIGHT4; ++l) EXPECT_TRUE(glIsEnabled(l)) << l - GL_LIGHT0;
    EXPECT_FALSE(glIsEnabled(GL_LIGHT5));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT6));
    GLfloat cutoff0 = 0, cutoff1 = 0, exponent0 = 0;
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff0);
    glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, &exponent0);
    glGetLightfv(GL_LIGHT1, GL_SPOT_CUTOFF, &cutoff1);
    EXPECT_EQ(cutoff0, 30);
    EXPECT_EQ(exponent0, 5);
    // 180 is GL's value for a light without a cone, so the second light's spot flag had no effect.
    EXPECT_EQ(cutoff1, 180);
}

TEST_F(LightsAndFog, TwoFogVolumesBlendTheFogColourByDistance) {
    // Weights 0.75 and 0.25: fog from 12.5 to 60, colour (64, 0, 191).
    add_fogger({0, 10, 0}, {200, 0, 100, 0}, {0, 0, 255, 0}, 10, 50);
    // Offsets of 10 and 30 give weights 30/40 and 10/40. The start is 0.75 x 10 + 0.25 x 20 = 12.5
    // and the end 0.75 x 50 + 0.25 x 90 = 60.
    add_fogger({0, -30, 0}, {0, 100, 100, 0}, {255, 0, 0, 0}, 20, 90);
    add_square(36.25, 30);  // halfway into the fog
    draw_frames(1);
    EXPECT_TRUE(near_rgb(pixel(150, 150), {255, 255, 255, 255}, 0));  // fog starts next frame
    EXPECT_DOUBLE_EQ(orender.fog_start, 12.5);
    EXPECT_DOUBLE_EQ(orender.fog_end, 60);
    EXPECT_EQ(orender.fog_color, (std::array<uint8_t, 3>{64, 0, 191}));
    EXPECT_EQ(orender.ambient_color, (std::array<uint8_t, 3>{150, 25, 100}));
    draw_frames(1);
    // At half fog, white mixes equally with (64, 0, 191), giving about (160, 128, 223).
    EXPECT_TRUE(near_rgb(pixel(150, 150), {160, 128, 223, 255}, 2));
}

TEST_F(LightsAndFog, OneFogVolumeSetsNoFogAndKeepsTheAmbientWhite) {
    // A range of 0 to 1 would turn the square at 36.25 fully red if this fog were applied.
    add_fogger({0, 0, 0}, {10, 10, 10, 0}, {255, 0, 0, 0}, 0, 1);
    add_square(36.25, 30);
    draw_frames(2);
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_EQ(orender.ambient_color, (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_TRUE(near_rgb(pixel(150, 150), {255, 255, 255, 255}, 0));
}

}  // namespace
}  // namespace umo
