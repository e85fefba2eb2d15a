/*
 * Tests the physics with values close to either side of its limits: how high a step may be
 * climbed, how far a drop is followed before it becomes a fall, where ground overhead turns into a
 * ceiling, and when a jump turns and lands. Most limits are tables of cases run through one test
 * body, each with a text that is printed on failure. The Height tables start on a floor at height
 * 0 and move the player by writing pos. The Jumper table needs no ground, as jumper works from mz,
 * jump and jumpimp.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ground_fixture.h"

namespace umo::test {
namespace {

// Ground heights come from a ray cast upwards from -500, so they carry its
// rounding.
constexpr double kRayError = 1e-9;

class PhysicsLimits : public ::testing::Test, protected GroundLevel {};

struct StepCase {
    const char* what;
    double to;  // the height of the floor stepped onto, from a floor at 0
    bool accepted;
    // A refused step leaves both at the 0 that stand gave them.
    double jump, jumpimp;  // after Height
};

// The parameter comes in through WithParamInterface because PhysicsLimits already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class StepOnto : public PhysicsLimits, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepOnto, RisesAreClimbedSmallDropsFollowedAndLargerOnesFallen) {
    const StepCase& c = GetParam();
    add_floor(0, 0, 1, 1, 0);
    add_floor(1, 0, 2, 1, c.to);
    // x and z get different values before and after the move, so that altx and alty mixed up with
    // each other would show.
    stand(player(), 0.5, 0.25, 0, true);
    player().pos[0] = 1.5;
    player().pos[2] = 0.75;
    physics.Height(0);
    EXPECT_EQ(player().complete, c.accepted) << c.what;
    // When the step is refused, mz must still be the height of the old floor.
    EXPECT_NEAR(player().mz, c.accepted ? c.to : 0.0, kRayError) << c.what;
    EXPECT_NEAR(player().jump, c.jump, kRayError) << c.what;
    EXPECT_EQ(player().jumpimp, c.jumpimp) << c.what;
    // The last accepted place, x and z each, is where back returns to.
    EXPECT_EQ(player().altx, c.accepted ? 1.5 : 0.5) << c.what;
    EXPECT_EQ(player().alty, c.accepted ? 0.75 : 0.25) << c.what;
    // These run only after the checks above, since jumper would already have changed jump and
    // jumpimp in the falling cases.
    physics.jumper(0);
    physics.back(0);
    EXPECT_EQ(player().pos[0], c.accepted ? 1.5 : 0.5) << c.what;
    EXPECT_EQ(player().pos[2], c.accepted ? 0.75 : 0.25) << c.what;
}

// The climbing limit lies between 0.39 and 0.41, the limit for following a drop between 0.09 and
// 0.11. A followed drop moves mz and leaves jump at 0; a fall keeps the player's height, so the
// drop of 0.11 becomes a jump of 0.11 with the starting impulse of -0.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepOnto,
    ::testing::Values(StepCase{"a rise of 0.39 is climbed", 0.39, true, 0, 0},
                      StepCase{"a rise of 0.41 is refused", 0.41, false, 0, 0},
                      StepCase{"a rise of 0.15 is climbed without a jump", 0.15, true, 0, 0},
                      StepCase{"a drop of 0.05 is followed", -0.05, true, 0, 0},
                      StepCase{"a drop of 0.09 is followed", -0.09, true, 0, 0},
                      StepCase{"a drop of 0.11 starts a fall", -0.11, true, 0.11, -0.01},
                      StepCase{"a drop of 0.15 starts a fall", -0.15, true, 0.15, -0.01}));

struct OverheadCase {
    const char* what;
    double above_probe;  // a second ground object this far above the probe
    bool accepted;
};

class Overhead : public PhysicsLimits, public ::testing::WithParamInterface<OverheadCase> {};

TEST_P(Overhead, AFaceJustAboveTheProbeIsGroundOneHigherIsACeiling) {
    const OverheadCase& c = GetParam();
    add_floor(0, 0, 2, 1, 0);
    // With 0.15 the second floor is at 1.15 and counts as ground, a rise far above the limit. With
    // 0.25 it is at 1.25, a ceiling, and the floor at 0 carries the player.
    add_floor(1, 0, 2, 1, 1.0 + c.above_probe);
    stand(player(), 0.5, 0.5, 0, true);  // the probe is the eye, 1.0 up
    player().pos[0] = 1.5;
    step();
    EXPECT_EQ(player().complete, c.accepted) << c.what;
    // mz is 0 whether the step is refused or the lower floor is used; only complete tells the two
    // apart.
    EXPECT_NEAR(player().mz, 0.0, kRayError) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Overhead,
    ::testing::Values(
        // Within 0.2 above the probe a face counts as ground, far too high to climb.
        OverheadCase{"0.15 above: ground out of reach", 0.15, false},
        OverheadCase{"0.05 above: ground out of reach", 0.05, false},
        // Higher it is a ceiling: walked under.
        OverheadCase{"0.25 above: a ceiling", 0.25, true},
        OverheadCase{"0.5 above: a ceiling", 0.5, true}));

struct InsideCase {
    const char* what;
    double first, second;  // the two faces of one object under the point
    bool accepted;
    double mz;
};

class Inside : public PhysicsLimits, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(Inside, AProbeBetweenTheFacesOfOneObjectIsInsideIt) {
    const InsideCase& c = GetParam();
    add_floor(0, 0, 2, 1, 0);
    TObjekt& block = add_floor(1, 0, 2, 1, c.first);
    // Both faces belong to one object. As two objects they would be judged separately and could
    // not enclose the probe.
    add_rect(block, 1, 0, 2, 1, c.second);
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    step();
    EXPECT_EQ(player().complete, c.accepted) << c.what;
    EXPECT_NEAR(player().mz, c.mz, kRayError) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Inside,
    ::testing::Values(InsideCase{"bottom first", 0.3, 2.5, false, 0},
                      InsideCase{"top first", 2.5, 0.3, false, 0},
                      InsideCase{"a slab below the probe is stood on", 0.3, 0.2, true, 0.3},
                      InsideCase{"a slab below, top first", 0.2, 0.3, true, 0.3},
                      InsideCase{"a slab overhead is walked under", 1.5, 2.5, true, 0},
                      InsideCase{"bottom exactly at the probe", 1.0, 2.5, false, 0}));

TEST_F(PhysicsLimits, TheHigherTopWinsWhicheverObjectComesFirst) {
    // The highest floor comes first here, so a later, lower one must not replace it.
    add_floor(0, 0, 2, 1, 0.3);
    add_floor(0, 0, 2, 1, 0);
    add_floor(0, 0, 2, 1, 0.1);
    stand(player(), 0.5, 0.5, 0.3, true);
    player().pos[0] = 0.6;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0.3, kRayError);
}

TEST_F(PhysicsLimits, InTheAirSmallChangesOfTheGroundKeepTheHeightAboveIt) {
    add_floor(0, 0, 1, 1, 0);
    add_floor(1, 0, 2, 1, 0.05);
    add_floor(2, 0, 3, 1, 0.35);
    stand(player(), 0.5, 0.5, 0, true);
    player().jump = 0.6;
    player().pos[1] = 1.6;
    player().pos[0] = 1.5;  // 0.05 up: jump is left as it is
    // Only Height is called, as jumper would move jump away from 0.6. The object rises with the
    // ground by 0.05, so ground plus jump is now 0.65.
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_DOUBLE_EQ(player().jump, 0.6);
    player().pos[0] = 2.5;  // 0.3 up: the absolute height is kept
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    // The ground goes from 0.05 to 0.35, so jump falls by 0.3 and the sum stays 0.65.
    EXPECT_NEAR(player().jump, 0.3, kRayError);
}

struct JumperCase {
    const char* what;
    double jumpimp, jump;
    double jumpimp_after, jump_after;
};

class Jumper : public PhysicsLimits, public ::testing::WithParamInterface<JumperCase> {};

TEST_P(Jumper, TheImpulseDecaysTurnsIntoAFallAndLands) {
    const JumperCase& c = GetParam();
    TObjekt& p = player();
    // A ground height other than 0 shows that pos[1] is built from mz, jump and the player's eye
    // height of 1.0.
    p.mz = 2.0;
    p.jump = c.jump;
    p.jumpimp = c.jumpimp;
    physics.jumper(0);
    EXPECT_NEAR(p.jumpimp, c.jumpimp_after, 1e-12) << c.what;
    EXPECT_NEAR(p.jump, c.jump_after, 1e-12) << c.what;
    EXPECT_NEAR(p.pos[1], 2.0 + c.jump_after + 1.0, 1e-12) << c.what;
}

// An upward impulse is shrunk first and then added to jump: 0.0137 x 0.73 is 0.010001 and still
// rises, 0.013 x 0.73 is 0.00949 and becomes a fall of -0.04. A fall slower than 0.03 is set to
// that and then gains 0.01, so -0.02 gives -0.04 and -0.031 gives -0.041. Landing needs jump below
// 0: 0.04 - 0.04 is exactly 0 and keeps its impulse, while 0.04 - 0.06 clears both values.
INSTANTIATE_TEST_SUITE_P(
    Cases, Jumper,
    ::testing::Values(
        JumperCase{"an upward impulse shrinks by 0.73", 0.2, 0, 0.2 * 0.73, 0.2 * 0.73},
        JumperCase{"just above 0.01 after shrinking: still up", 0.0137, 0.5, 0.0137 * 0.73,
                   0.5 + 0.0137 * 0.73},
        JumperCase{"below 0.01 after shrinking: the fall begins", 0.013, 0.5, -0.04, 0.46},
        JumperCase{"a slow fall starts at 0.03", -0.02, 0.5, -0.04, 0.46},
        JumperCase{"a faster fall only gathers speed", -0.031, 0.5, -0.041, 0.459},
        JumperCase{"landing on the ground exactly is not yet landed", -0.03, 0.04, -0.04, 0},
        JumperCase{"below the ground: landed", -0.05, 0.04, 0, 0}));

TEST_F(PhysicsLimits, AJumpRisesSlowsAndComesBackToTheGround) {
    add_floor(0, 0, 1, 1, 0);
    stand(player(), 0.5, 0.5, 0, true);
    player().jumpimp = 0.2;
    double top = 0;
    int frames = 0;
    // The bound makes a jump that does not land fail the checks below instead of looping on.
    while (frames < 100) {
        step();
        ++frames;
        top = std::max(top, player().jump);
        // This cannot stop the loop at the start: after the first step jump is already 0.146.
        if (player().jump == 0) break;
    }
    // Up while 0.2 x 0.73^n stays at 0.01 or more: nine frames.
    double expected_top = 0;
    // The sum starts at the shrunk impulse because jumper shrinks before it adds. It comes to
    // about 0.509.
    for (double v = 0.2 * 0.73; v >= 0.01; v *= 0.73) expected_top += v;
    EXPECT_NEAR(top, expected_top, 1e-9);
    EXPECT_EQ(player().pos[1], 1.0);
    EXPECT_EQ(player().jumpimp, 0.0);
    // Nine frames up and eight down make 17: the drops from 0.04 to 0.10 add up to 0.49, and the
    // next one, 0.11, passes the ground.
    EXPECT_GT(frames, 15);
    EXPECT_LT(frames, 40);
}

}  // namespace
}  // namespace umo::test
