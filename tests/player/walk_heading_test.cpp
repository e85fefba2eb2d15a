#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/fake_platform.h"
#include "player/tasten.h"
#include "scene/world.h"

namespace umo {
namespace {

// Headings in every quadrant where sine and cosine differ, so that a swapped
// pair, a wrong sign or a quadrant rule taken from its neighbour shows.
struct HeadingCase {
    double heading;
    Key key;
};

class WalkHeading : public ::testing::TestWithParam<HeadingCase> {
  protected:
    WalkHeading() { world.add_objekt(); }
    FakePlatform platform;
    World world;
    TTasten tasten{world, platform};
};

// Per unit of step times factor: W along (-sin, -cos), A along (-cos, sin),
// D along (cos, -sin), S along (sin, cos).
std::pair<double, double> expected_direction(double heading, Key key) {
    const double r = heading * std::numbers::pi / 180.0;
    const double s = std::sin(r), c = std::cos(r);
    switch (key) {
        case Key::W:
            return {-s, -c};
        case Key::A:
            return {-c, s};
        case Key::D:
            return {c, -s};
        default:
            return {s, c};
    }
}

TEST_P(WalkHeading, EachKeyWalksItsWayFromTheHeading) {
    const HeadingCase& c = GetParam();
    TObjekt& player = *world.objekte[0];
    player.pos[0] = 4;
    player.pos[2] = -3;
    player.pos[4] = c.heading;
    platform.press(c.key);
    tasten.OTasten();  // 0.1: no step yet
    tasten.OTasten();  // 0.12
    tasten.OTasten();  // 0.144
    const auto [dx, dz] = expected_direction(c.heading, c.key);
    const double walked = 0.05 * (0.12 + 0.144);
    EXPECT_NEAR(player.pos[0], 4 + walked * dx, 1e-12);
    EXPECT_NEAR(player.pos[2], -3 + walked * dz, 1e-12);
    EXPECT_EQ(player.pos[4], c.heading);  // walking does not turn
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, WalkHeading,
    ::testing::Values(HeadingCase{30, Key::W}, HeadingCase{30, Key::A}, HeadingCase{30, Key::D},
                      HeadingCase{30, Key::S}, HeadingCase{120, Key::W}, HeadingCase{120, Key::A},
                      HeadingCase{120, Key::D}, HeadingCase{120, Key::S}, HeadingCase{200, Key::W},
                      HeadingCase{200, Key::A}, HeadingCase{200, Key::D}, HeadingCase{200, Key::S},
                      HeadingCase{300, Key::W}, HeadingCase{300, Key::A}, HeadingCase{300, Key::D},
                      HeadingCase{300, Key::S}, HeadingCase{-60, Key::W}, HeadingCase{-240, Key::D},
                      HeadingCase{750, Key::A}, HeadingCase{359.5, Key::W},
                      HeadingCase{0.5, Key::W}, HeadingCase{89.5, Key::W},
                      HeadingCase{90.5, Key::W}, HeadingCase{179.5, Key::S},
                      HeadingCase{180.5, Key::S}, HeadingCase{269.5, Key::A},
                      HeadingCase{270.5, Key::A}));

TEST(WalkKeys, EveryWalkingKeyOwnsItsFactor) {
    // Two keys held for different lengths: each factor counts its own frames.
    FakePlatform platform;
    World world;
    world.add_objekt().pos[4] = 30;
    TTasten tasten(world, platform);
    platform.press(Key::A);
    tasten.OTasten();
    tasten.OTasten();
    platform.press(Key::S);
    tasten.OTasten();
    EXPECT_DOUBLE_EQ(tasten.speed_left, 0.144);
    EXPECT_DOUBLE_EQ(tasten.speed_back, 0.1);
    EXPECT_EQ(tasten.speed_forward, 0.0);
    EXPECT_EQ(tasten.speed_right, 0.0);
    platform.press(Key::D);
    platform.release(Key::A);
    tasten.OTasten();
    EXPECT_DOUBLE_EQ(tasten.speed_left, 0.144 / 1.2);  // let go: decays
    EXPECT_DOUBLE_EQ(tasten.speed_back, 0.12);
    EXPECT_DOUBLE_EQ(tasten.speed_right, 0.1);
}

TEST(WalkKeys, ShiftWinsOverCtrl) {
    FakePlatform platform;
    World world;
    world.add_objekt().pos[4] = 120;
    TTasten tasten(world, platform);
    platform.press(Key::W);
    platform.press(Key::Shift);
    platform.press(Key::Ctrl);
    tasten.OTasten();
    tasten.OTasten();
    const double s = std::sin(120 * std::numbers::pi / 180),
                 c = std::cos(120 * std::numbers::pi / 180);
    EXPECT_NEAR(world.objekte[0]->pos[0], -0.1 * 0.12 * s, 1e-12);
    EXPECT_NEAR(world.objekte[0]->pos[2], -0.1 * 0.12 * c, 1e-12);
}

}  // namespace
}  // namespace umo
