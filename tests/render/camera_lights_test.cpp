#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;

// A camera both moved and turned about all three axes, so that a change of
// rotation order, of a sign or of translating before rotating shows.
constexpr std::array<double, 6> kCamera{1.5, 0.4, 2.0, 12, 35, 15};

realo rotated(realo p, double degrees, int axis) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    switch (axis) {
        case 0:
            return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
        case 1:
            return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
        default:
            return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
    }
}

// The view of the camera: turned back about z, then x, then y, after the
// world was moved so that the camera stands at the origin.
realo eye_direction(realo d, const std::array<double, 6>& cam) {
    return rotated(rotated(rotated(d, -cam[4], 1), -cam[3], 0), -cam[5], 2);
}
realo eye_point(realo p, const std::array<double, 6>& cam) {
    return eye_direction({p.x - cam[0], p.y - cam[1], p.z - cam[2]}, cam);
}
// The world point that the camera sees at eye position e.
realo world_point(realo e, const std::array<double, 6>& cam) {
    const realo d = rotated(rotated(rotated(e, cam[5], 2), cam[3], 0), cam[4], 1);
    return {d.x + cam[0], d.y + cam[1], d.z + cam[2]};
}

class CameraAndLights : public test::RenderTest {
  protected:
    TLicht& add_light(std::array<double, 6> pos, Color4 colour) {
        world.lichter.push_back(std::make_unique<TLicht>());
        TLicht& l = *world.lichter.back();
        l.sektion = 0;
        l.pos = pos;
        l.color = colour;
        return l;
    }
};

TEST_F(CameraAndLights, AMovedAndTurnedCameraSeesWhatStandsInFrontOfIt) {
    world.objekte[0]->pos = kCamera;
    // A small square that the camera sees right of and above its centre, at
    // distance 4; made in the world from where the camera stands.
    TObjekt& o = add_square(4, 0.15);
    for (realo& p : o.punkte) p = world_point({p.x + 0.8, p.y + 0.5, p.z}, kCamera);
    draw_frames(1);
    const auto inside = project(0.8, 0.5, 4);
    EXPECT_TRUE(near_rgb(pixel(inside[0], inside[1]), {255, 255, 255, 255}, 0));
    for (const auto& [x, y] : {std::pair{0.8, -0.5}, std::pair{-0.8, 0.5}, std::pair{-0.3, -0.4},
                               std::pair{0.8, 0.8}, std::pair{0.5, 0.5}}) {
        const auto p = project(x, y, 4);
        EXPECT_TRUE(near_rgb(pixel(p[0], p[1]), {0, 0, 0, 255}, 0)) << x << ", " << y;
    }
}

TEST_F(CameraAndLights, LightPositionsAndTheSpotDirectionAreGivenInTheWorld) {
    world.objekte[0]->pos = kCamera;
    const std::array<std::array<double, 6>, 5> places{{{3, 1, -2, 0.2, -0.3, -0.9},
                                                       {-1, 2, 5, 0, 0, -1},
                                                       {0.5, -4, 1, 0, 0, -1},
                                                       {7, 0.25, 3, 0, 0, -1},
                                                       {-2, -1, -6, 0, 0, -1}}};
    for (const auto& p : places) add_light(p, {255, 255, 255, 255});
    world.lichter[0]->spot = true;
    draw_frames(1);
    for (GLenum i = 0; i < places.size(); ++i) {
        GLfloat got[4] = {};
        glGetLightfv(GL_LIGHT0 + i, GL_POSITION, got);
        const realo e = eye_point({places[i][0], places[i][1], places[i][2]}, kCamera);
        EXPECT_NEAR(got[0], e.x, 1e-4) << "light " << i;
        EXPECT_NEAR(got[1], e.y, 1e-4) << "light " << i;
        EXPECT_NEAR(got[2], e.z, 1e-4) << "light " << i;
        EXPECT_EQ(got[3], 1.0f) << "light " << i;  // positional
    }
    GLfloat dir[3] = {};
    glGetLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, dir);
    const realo d = eye_direction({places[0][3], places[0][4], places[0][5]}, kCamera);
    EXPECT_NEAR(dir[0], d.x, 1e-4);
    EXPECT_NEAR(dir[1], d.y, 1e-4);
    EXPECT_NEAR(dir[2], d.z, 1e-4);
}

TEST_F(CameraAndLights, EachLightGetsItsOwnColourAndTheAmbientGoesOnLight7) {
    const std::array<Color4, 5> colours{
        {{255, 0, 51, 7}, {0, 102, 255, 0}, {204, 153, 0, 255}, {51, 255, 102, 9}, {1, 2, 3, 4}}};
    for (const Color4& c : colours) add_light({0, 0, 10, 0, 0, -1}, c);
    draw_frames(1);
    for (GLenum i = 0; i < colours.size(); ++i) {
        GLfloat got[4] = {};
        glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, got);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], colours[i][k] / 255.0f, 1e-6) << i;
        EXPECT_EQ(got[3], 1.0f) << i;
    }
    orender.ambient_color = {51, 102, 204};
    draw_frames(1);
    GLfloat ambient[4] = {};
    glGetLightfv(GL_LIGHT7, GL_AMBIENT, ambient);
    EXPECT_NEAR(ambient[0], 0.2f, 1e-6);
    EXPECT_NEAR(ambient[1], 0.4f, 1e-6);
    EXPECT_NEAR(ambient[2], 0.8f, 1e-6);
    EXPECT_EQ(ambient[3], 1.0f);
}

TEST_F(CameraAndLights, ASkippedLightLeavesTheNumbersOfTheOthers) {
    // The light numbers follow the index in lichter, not the count of
    // placed lights: the second light stays on GL_LIGHT1.
    add_light({0, 0, 10, 0, 0, -1}, {255, 255, 255, 255}).sektion = 9;
    add_light({1, 2, 3, 0, 0, -1}, {255, 0, 0, 255});
    draw_frames(1);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    GLfloat got[4] = {};
    glGetLightfv(GL_LIGHT1, GL_POSITION, got);
    EXPECT_NEAR(got[0], 1, 1e-5);
    EXPECT_NEAR(got[1], 2, 1e-5);
    EXPECT_NEAR(got[2], 3, 1e-5);
}

TEST_F(CameraAndLights, ThePlayerObjectIsTheCameraAndIsNeverDrawn) {
    // A mesh on the player that would stand right in front of the view.
    TObjekt& square = add_square(4, 1);
    TObjekt& player = *world.objekte[0];
    player.punkte = square.punkte;
    player.flache = square.flache;
    player.light = false;
    player.visible = true;
    square.visible = false;
    draw_frames(1);
    const auto p = project(0.5, 0.5, 4);
    EXPECT_TRUE(near_rgb(pixel(p[0], p[1]), {0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace umo
