/*
 * Checks playback from a clock far from 0: the ease-in-out curve over a pass, and which parts of a
 * pose turn the shorter way.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace umo::test {
namespace {

// A clock far from 0: playback measures from the animation's own start.
constexpr uint32_t kLater = 3'000'000;

struct InOutCase {
    int32_t ms;  // into a pass of 1000 ms
    double x;
};

class EaseInOut : public AnimationTest, public ::testing::WithParamInterface<InOutCase> {};

TEST_P(EaseInOut, SpeedsUpToTheMiddleAndSlowsAfterIt) {
    const InOutCase& c = GetParam();
    platform.set_ticks(kLater);
    TObjekt& o = add_object("lift");
    TAnimation& a = add_animation("lift", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    // The easing comes from the later key, which is listed first. At 100 ms, t is 0.1 and eases to
    // 0.02, so x is 0.2 of 10.
    a.fade = {4, 0};
    start(a);
    play_at(a, c.ms);
    EXPECT_NEAR(o.pos[0], c.x, 1e-12) << c.ms;
}

// (2t)^2 / 2 up to the middle, 1 - (2(1 - t))^2 / 2 after it.
INSTANTIATE_TEST_SUITE_P(Cases, EaseInOut,
                         ::testing::Values(InOutCase{100, 0.2}, InOutCase{450, 4.05},
                                           InOutCase{500, 5.0}, InOutCase{550, 5.95},
                                           InOutCase{900, 9.8}));

TEST_F(AnimationTest, OnlyTheThreeRotationsTakeTheShorterWay) {
    platform.set_ticks(kLater);
    TObjekt& o = add_object("arm");
    TAnimation& a = add_animation("arm", 1, {1000, 0});
    a.pos = {Pose{10, 10, 10, 10, 10, 10}, Pose{350, 350, 350, 350, 350, 350}};
    start(a);
    play_at(a, 250);
    // Positions cross the whole 340 down from 350, a quarter of which is 85. Rotations go up 20
    // through 360 instead, so a quarter of the way is 355.
    for (size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(o.pos[k], 350 - 85) << k;
    for (size_t k = 3; k < 6; ++k) EXPECT_DOUBLE_EQ(o.pos[k], 355) << k;
}

}  // namespace
}  // namespace umo::test
