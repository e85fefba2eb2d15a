/*
 * Drives TTasten frame by frame with simulated key presses and checks its speed factors and the
 * position of object 0. A held key raises its factor from 0.1 by 1.2 a frame up to 1; a released
 * one divides it by 1.2 until it is at most 0.1. The distance per frame is a step length, 0.05
 * without a modifier, times the factor, along the heading in pos[4]. Factors carry over between
 * OTasten calls, so the number of calls decides the expected values.
 */
#include "player/tasten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fake_platform.h"
#include "scene/world.h"

namespace umo {
namespace {

class TastenTest : public ::testing::Test {
  protected:
    TastenTest() { world.add_objekt(); }

    TObjekt& player() { return *world.objekte[0]; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tasten.OTasten();
    }

    // Members are built in this order, and tasten needs the first two; the constructor adds the
    // player only afterwards.
    FakePlatform platform;
    World world;
    TTasten tasten{world, platform};
};

// The 13th frame gives 0.1 * 1.2^12, about 0.892; the next would give 1.07 and is held at exactly
// 1.
TEST_F(TastenTest, SpeedFactorGrowsFromRestToFull) {
    platform.press(Key::W);
    double expected = 0.1;
    for (int n = 1; n <= 13; ++n) {
        tasten.OTasten();
        EXPECT_NEAR(tasten.speed_forward, expected, 1e-12) << "frame " << n;
        expected *= 1.2;
    }
    EXPECT_LT(tasten.speed_forward, 1.0);
    tasten.OTasten();
    EXPECT_EQ(tasten.speed_forward, 1.0);  // from the 14th frame on
    frames(5);
    EXPECT_EQ(tasten.speed_forward, 1.0);
    EXPECT_EQ(tasten.speed_left, 0.0);
    EXPECT_EQ(tasten.speed_back, 0.0);
}

// A growing factor of 0.1 makes no step yet; at 0.12 the step is 0.05 * 0.12 = 0.006 towards
// negative z.
TEST_F(TastenTest, FirstFrameOfAPressDoesNotMove) {
    platform.press(Key::W);
    tasten.OTasten();
    EXPECT_EQ(player().pos[2], 0.0);
    tasten.OTasten();
    EXPECT_NEAR(player().pos[2], -0.05 * 0.12, 1e-15);
}

TEST_F(TastenTest, ReleasedFactorDecaysAndThenRests) {
    platform.press(Key::W);
    frames(20);
    platform.release(Key::W);
    double v = 1.0;
    double z = player().pos[2];
    int moving = 0;
    // From 1 it takes 13 divisions to get to 0.1 or below: the 12th leaves 0.112, the 13th 0.093,
    // and that last frame still moves.
    while (v > 0.1) {
        tasten.OTasten();
        v /= 1.2;
        EXPECT_NEAR(tasten.speed_forward, v, 1e-12);
        EXPECT_NEAR(z - player().pos[2], 0.05 * v, 1e-12);  // a little less each frame
        z = player().pos[2];
        ++moving;
    }
    EXPECT_EQ(moving, 13);
    const double rest = tasten.speed_forward;
    EXPECT_LE(rest, 0.1);
    EXPECT_GT(rest, 0.0);
    frames(3);
    EXPECT_EQ(tasten.speed_forward, rest);
    EXPECT_EQ(player().pos[2], z);
    // Only a factor of exactly 0 starts over at 0.1.
    platform.press(Key::W);
    tasten.OTasten();
    EXPECT_DOUBLE_EQ(tasten.speed_forward, rest * 1.2);
}

struct WalkCase {
    double rotation;
    Key key;
    double dx, dz;  // per unit of step x factor
};

class TastenWalk : public TastenTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TastenWalk, MovesAlongTheTable) {
    const WalkCase c = GetParam();
    player().pos[4] = c.rotation;
    platform.press(c.key);
    frames(2);  // the second frame moves with 0.12
    EXPECT_NEAR(player().pos[0], 0.05 * 0.12 * c.dx, 1e-15);
    EXPECT_NEAR(player().pos[2], 0.05 * 0.12 * c.dz, 1e-15);
}

// Heading 0 looks along negative z and 90 along negative x. Headings a full turn apart agree, as
// -90 and 270 do, and on a diagonal both parts are sqrt(0.5), so the step keeps its length.
INSTANTIATE_TEST_SUITE_P(Directions, TastenWalk,
                         ::testing::Values(WalkCase{0, Key::W, 0, -1}, WalkCase{0, Key::S, 0, 1},
                                           WalkCase{0, Key::A, -1, 0}, WalkCase{0, Key::D, 1, 0},
                                           WalkCase{-90, Key::W, 1, 0}, WalkCase{270, Key::W, 1, 0},
                                           WalkCase{90, Key::W, -1, 0}, WalkCase{180, Key::W, 0, 1},
                                           WalkCase{-90, Key::A, 0, -1},
                                           WalkCase{360, Key::W, 0, -1},
                                           WalkCase{720, Key::W, 0, -1},
                                           WalkCase{45, Key::W, -std::sqrt(0.5), -std::sqrt(0.5)},
                                           WalkCase{135, Key::W, -std::sqrt(0.5), std::sqrt(0.5)},
                                           WalkCase{225, Key::W, std::sqrt(0.5), std::sqrt(0.5)},
                                           WalkCase{-45, Key::W, std::sqrt(0.5), -std::sqrt(0.5)}));

TEST_F(TastenTest, ShiftAndCtrlChangeTheStepLength) {
    struct Case {
        Key modifier;
        double step;
    };
    // A new world and TTasten start the factors at 0, but the platform is shared: W stays down,
    // and without the release Shift would still be held in the Ctrl case.
    for (const Case c : {Case{Key::Shift, 0.1}, Case{Key::Ctrl, 0.02}}) {
        World w;
        w.add_objekt();
        TTasten t(w, platform);
        platform.press(Key::W);
        platform.press(c.modifier);
        t.OTasten();
        t.OTasten();
        EXPECT_NEAR(w.objekte[0]->pos[2], -c.step * 0.12, 1e-15);
        platform.release(c.modifier);
    }
}

// Both factors grow alike, so the two steps of a frame are equal and opposite.
TEST_F(TastenTest, ForwardAndBackCancel) {
    platform.press(Key::W);
    platform.press(Key::S);
    frames(10);
    EXPECT_EQ(tasten.speed_forward, tasten.speed_back);
    EXPECT_NEAR(player().pos[2], 0.0, 1e-15);
}

TEST_F(TastenTest, AHeadingThatIsNotFiniteDoesNotMoveThePlayer) {
    for (const double heading : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 1e300}) {
        World w;
        w.add_objekt().pos[4] = heading;
        TTasten t(w, platform);
        platform.press(Key::W);
        for (int i = 0; i < 5; ++i) t.OTasten();
        // The factor grows whatever the heading: five frames give 0.1 * 1.2^4, about 0.207.
        EXPECT_NEAR(t.speed_forward, 0.1 * 1.2 * 1.2 * 1.2 * 1.2, 1e-12);
        if (std::isfinite(heading)) {
            // A huge heading is reduced to its place in the circle and still walks.
            EXPECT_TRUE(std::isfinite(w.objekte[0]->pos[0]));
            EXPECT_TRUE(std::isfinite(w.objekte[0]->pos[2]));
        } else {
            EXPECT_EQ(w.objekte[0]->pos[0], 0.0);
            EXPECT_EQ(w.objekte[0]->pos[2], 0.0);
        }
    }
}

// There is no objekte[0] here, so OTasten must not reach for it; the factor still goes from 0.1 to
// 0.12.
TEST_F(TastenTest, WithoutAPlayerOnlyTheFactorsChange) {
    World empty;
    TTasten t(empty, platform);
    platform.press(Key::D);
    t.OTasten();
    t.OTasten();
    EXPECT_DOUBLE_EQ(t.speed_right, 0.12);
}

}  // namespace
}  // namespace umo
