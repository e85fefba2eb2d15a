#include <cmath>
#include <numbers>

#include "game/game_fixture.h"

namespace umo::test {

namespace {

// A clock far from 0, so that a zombie's startframe of 0 and "now" differ.
constexpr uint32_t kNow = 100000;

// One step of 0.055 along heading h, in x and z.
std::pair<double, double> step_along(double h) {
    const double r = h * std::numbers::pi / 180.0;
    return {0.055 * std::sin(r), 0.055 * std::cos(r)};
}

struct CheckCase {
    const char* what;
    int32_t stage;
    double bearing, dist, heading;
    int32_t stage_after;
    double heading_after;
    std::vector<double> steps;  // the headings of the steps taken, in order
};

class CheckZombie : public GameTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckZombie, EachCheckSeesTheStateTheOneBeforeLeft) {
    const CheckCase& c = GetParam();
    add_marker_at_bearing(c.bearing, c.dist, c.heading);
    build();
    silence();
    TObjekt& z = zombie(0);
    z.stage = c.stage;
    double x = z.pos[0], zz = z.pos[2];
    for (const double h : c.steps) {
        const auto [dx, dz] = step_along(h);
        x += dx;
        zz += dz;
    }
    ki->check_zombie();
    EXPECT_EQ(z.stage, c.stage_after) << c.what;
    EXPECT_DOUBLE_EQ(z.pos[4], c.heading_after) << c.what;
    EXPECT_NEAR(z.pos[0], x, 1e-12) << c.what;
    EXPECT_NEAR(z.pos[2], zz, 1e-12) << c.what;
}

// Headings turn by 5 toward the bearing; a zombie at bearing 0 stands on
// the z axis, so its distance is exact.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckZombie,
    ::testing::Values(
        CheckCase{"notices by sight, turns and steps", 0, 100, 5, 80, 1, 85, {85}},
        CheckCase{"notices by ear, turns and steps", 0, 280, 1.5, 100, 1, 105, {105}},
        CheckCase{
            "notices within reach: walks, strikes, turns twice", 0, 280, 0.8, 100, 7, 110, {105}},
        CheckCase{"does not notice: nothing", 0, 280, 2.5, 100, 0, 100, {}},
        CheckCase{"walks on", 1, 100, 5, 80, 1, 85, {85}},
        CheckCase{"walks into reach: one step, two turns", 1, 100, 0.9, 80, 7, 90, {85}},
        CheckCase{"walks at exactly the reach", 1, 0, 1.0, 20, 1, 15, {15}},
        // Turned away, it steps out of reach and then turns back past 0/360.
        CheckCase{"steps out of reach: still strikes, by the distance before",
                  1,
                  0,
                  0.98,
                  180,
                  7,
                  180,
                  {175}},
        CheckCase{"attacks on: turns, no step", 7, 100, 0.9, 80, 7, 85, {}},
        CheckCase{
            "attacker at exactly the reach walks again, next frame", 7, 0, 1.0, 20, 1, 15, {}},
        CheckCase{"dying forward steps without turning", 8, 100, 5, 80, 8, 80, {80}},
        CheckCase{"dying forward b", 9, 100, 5, 200, 9, 200, {200}},
        CheckCase{"dying on the spot", 2, 100, 5, 80, 2, 80, {}},
        CheckCase{"startled: left to its animation", 6, 100, 5, 80, 6, 80, {}},
        CheckCase{"knocked back: left to its animation", 11, 100, 0.5, 80, 11, 80, {}},
        CheckCase{"dead", 3, 100, 0.5, 80, 3, 80, {}}));

class KiSequence : public GameTest {};

TEST_F(KiSequence, TheDistanceIsTakenOnceBeforeTheChecks) {
    // A walking zombie 1.03 away steps to within the reach, yet stays walking
    // this frame: the reach test saw the distance before the step.
    add_marker_at_bearing(0, 1.03, 0);
    build();
    TObjekt& z = zombie(0);
    z.stage = 1;
    ki->check_zombie();
    EXPECT_EQ(z.stage, 1);
    EXPECT_NEAR(z.pos[2], -1.03 + 0.055, 1e-12);
    ki->check_zombie();
    EXPECT_EQ(z.stage, 7);
}

struct BlowCase {
    const char* what;
    int32_t walk_began;  // ms before now
    bool other_attacks;  // another zombie struck first this frame: animation 5 runs
    bool strikes;
};

class AttackBlock : public GameTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(AttackBlock, StrikesWhenTheLastBlowIsOldOrTheAttackDoesNotRun) {
    const BlowCase& c = GetParam();
    add_marker_at_bearing(0, 0.5, 0);  // the other zombie, first in index order
    add_marker_at_bearing(0, 0.9, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& other = zombie(0);
    TObjekt& z = zombie(1);
    other.stage = c.other_attacks ? 7 : 3;
    other.startframe = static_cast<int32_t>(kNow) - 5000;
    z.stage = 1;  // walks into reach this frame
    z.startframe = static_cast<int32_t>(kNow) - c.walk_began;
    rng.queue(8, {3, 5});
    ki->Ki();
    EXPECT_EQ(z.stage, 7) << c.what;
    const int32_t first = c.other_attacks ? 5 : 0;
    const int32_t second = c.strikes ? (c.other_attacks ? 7 : 5) : 0;
    EXPECT_EQ(world.life, 100 - first - second) << c.what;
    EXPECT_EQ(z.startframe,
              c.strikes ? static_cast<int32_t>(kNow) : static_cast<int32_t>(kNow) - c.walk_began)
        << c.what;
    EXPECT_TRUE(world.game_animationen[5]->active) << c.what;
    EXPECT_EQ(playing(TVrask::wav_blow), c.strikes || c.other_attacks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttackBlock,
    ::testing::Values(BlowCase{"walk began lately, no attack runs", 100, false, true},
                      BlowCase{"walk began lately, an attack runs", 100, true, false},
                      BlowCase{"exactly the lead before the end, an attack runs", 600, true, false},
                      BlowCase{"past the lead, an attack runs", 601, true, true},
                      BlowCase{"exactly the lead, no attack runs", 600, false, true}));

TEST_F(KiSequence, ABlowRepeatsOnTheZombiesOwnClock) {
    add_marker_at_bearing(0, 0.5, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    z.stage = 7;
    z.startframe = static_cast<int32_t>(kNow) - 10;
    rng.queue(8, {0, 0, 0});
    frame();  // the attack animation is not running yet: a blow at once
    EXPECT_EQ(world.life, 98);
    EXPECT_EQ(z.startframe, static_cast<int32_t>(kNow));
    frames(1, kZombieAttackLength - 300);
    EXPECT_EQ(world.life, 98);
    frames(1, 1);
    EXPECT_EQ(world.life, 96);
    EXPECT_EQ(z.startframe, static_cast<int32_t>(kNow) + kZombieAttackLength - 300 + 1);
}

}  // namespace

}  // namespace umo::test
