/*
 * Walks the player and an enemy over small levels and checks what one physics step makes of each
 * place. Height finds the ground and accepts or refuses the position, jumper turns jump and
 * jumpimp into the object's height, and back returns a refused object to its last accepted place.
 * Tests that look at the values Height leaves call it alone, because jumper would change them
 * within the same step. Object numbers follow the order of adding, with the player as 0.
 */
#include <gtest/gtest.h>

#include "ground_fixture.h"

namespace umo::test {
namespace {

// Ground heights come from a ray cast upwards from -500, so they carry its
// rounding.
constexpr double kRayError = 1e-9;

// The test framework makes a new fixture for each test, so each starts with a level that holds
// just the player.
class PhysicsTest : public ::testing::Test, protected GroundLevel {};

TEST_F(PhysicsTest, StandingObjectStaysAtRest) {
    add_floor(0, 0, 2, 2, 0.5);
    stand(player(), 1, 1, 0.5, true);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(player().pos[1], 1.5);
    EXPECT_EQ(player().jump, 0.0);
    EXPECT_EQ(player().jumpimp, 0.0);
    EXPECT_EQ(player().mz, 0.5);
}

TEST_F(PhysicsTest, StepOfThreeTenthsIsClimbedAtOnce) {
    add_floor(0, 0, 1, 1, 0);
    add_floor(1, 0, 2, 1, 0.3);
    // The player starts on the first floor and is then moved by writing pos alone. altx, alty and
    // mz still describe the old place, and Height measures the step against them.
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0.3, kRayError);
    EXPECT_NEAR(player().pos[1], 1.3, kRayError);
    EXPECT_EQ(player().altx, 1.5);
    EXPECT_EQ(player().jump, 0.0);
}

TEST_F(PhysicsTest, StepOfHalfAUnitIsRefusedUnlessHighEnoughInTheAir) {
    add_floor(0, 0, 1, 1, 0);
    add_floor(1, 0, 2, 1, 0.5);
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 0.5);
    EXPECT_EQ(player().mz, 0.0);

    // In the air at 0.6 above the ground the same step is taken, and the
    // object keeps its absolute height.
    player().jump = 0.6;
    player().pos[1] = 1.6;
    player().pos[0] = 1.5;
    // The ground rises by 0.5, so jump goes from 0.6 to 0.1 and the sum of ground and jump stays
    // 0.6.
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0.5, kRayError);
    EXPECT_NEAR(player().jump, 0.1, 1e-12);
}

TEST_F(PhysicsTest, LedgeOfTwoIsFallenFromWithGrowingSteps) {
    add_floor(0, 0, 1, 1, 2.0);
    add_floor(1, 0, 2, 1, 0);
    stand(player(), 0.5, 0.5, 2.0, true);
    player().pos[0] = 1.5;
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(player().mz, 0.0);
    EXPECT_EQ(player().jump, 2.0);
    // Height only marks the start of the fall with -0.01; the first real drop, 0.04, comes from
    // jumper.
    EXPECT_EQ(player().jumpimp, -0.01);
    physics.jumper(0);
    physics.back(0);
    double y = player().pos[1];
    EXPECT_NEAR(3.0 - y, 0.04, 1e-12);
    double expected_drop = 0.05;
    // Frame 1 was run by hand above. Frames 1 to 16 drop 0.04, 0.05 and so on up to 0.19, together
    // 1.84 of the 2.0. The 0.16 left is less than the next drop of 0.20, so frame 17 lands.
    for (int frame = 2; frame <= 16; ++frame) {
        step();
        EXPECT_NEAR(y - player().pos[1], expected_drop, 1e-9) << "frame " << frame;
        y = player().pos[1];
        expected_drop += 0.01;
    }
    step();  // the next drop would take jump below 0: landed
    EXPECT_EQ(player().pos[1], 1.0);
    EXPECT_EQ(player().jump, 0.0);
    EXPECT_EQ(player().jumpimp, 0.0);
}

TEST_F(PhysicsTest, PositionOverNoGroundIsRefusedAndUndone) {
    add_floor(0, 0, 1, 1, 0);
    stand(player(), 0.5, 0.5, 0, true);
    // x and z both change, so that back is seen to restore each of them.
    player().pos[0] = 1.5;
    player().pos[2] = 0.7;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 0.5);
    EXPECT_EQ(player().pos[2], 0.5);
    EXPECT_EQ(player().mz, 0.0);
}

TEST_F(PhysicsTest, PositionInsideAGroundObjectIsRefused) {
    // This floor runs on under the block and could carry the player, yet being inside the block
    // refuses the position.
    add_floor(0, 0, 2, 1, 0);
    TObjekt& block = add_floor(1, 0, 2, 1, 0.5);
    add_rect(block, 1, 0, 2, 1, 2.5);  // its top; the probe at 1.0 is between
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 0.5);
}

TEST_F(PhysicsTest, HigherAcceptableTopOfTwoObjectsWins) {
    add_floor(0, 0, 2, 1, 0);
    add_floor(0, 0, 2, 1, 0.3);
    add_floor(0, 0, 2, 1, 5.0);  // out of reach overhead
    stand(player(), 0.5, 0.5, 0, true);
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0.3, kRayError);
}

TEST_F(PhysicsTest, OnlyACeilingAboveAcceptsAndStartsAFall) {
    add_floor(0, 0, 1, 1, 0);
    add_floor(1, 0, 2, 1, 5.0);
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    // With nothing but a ceiling over the point, the ground is taken to be at -5000. Jump becomes
    // 0 + 5000, so the player's height does not leap.
    EXPECT_EQ(player().mz, -5000.0);
    EXPECT_EQ(player().jump, 5000.0);
    EXPECT_EQ(player().jumpimp, -0.01);
    physics.jumper(0);
    // The first drop of a fall is 0.04, taken from the eye height of 1.0.
    EXPECT_NEAR(player().pos[1], 0.96, 1e-9);  // falls from where it was
}

TEST_F(PhysicsTest, SectorComesFromTheLastObjectWithAFaceUnderThePlayer) {
    add_floor(0, 0, 2, 1, 0, 3);
    // It lies 10 up, far out of reach, but comes after the first floor in objekte, and that order
    // decides the sector.
    add_floor(0, 0, 2, 1, 10.0, 7);  // never the ground, but last under the player
    add_floor(5, 5, 6, 6, 0, 9);     // not under the player
    stand(player(), 0.5, 0.5, 0, true);
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(player().mz, 0.0);
    EXPECT_EQ(world.current_sector, 7);
}

TEST_F(PhysicsTest, SectorIsSetEvenWhenThePositionIsRefused) {
    add_floor(0, 0, 1, 1, 0, 1);
    add_floor(1, 0, 2, 1, 0.8, 4);
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 1.5;
    // The rise of 0.8 is refused, so back returns the player to the first floor. The second step
    // below therefore looks up the sector there and finds 1.
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(world.current_sector, 4);
    step();
    EXPECT_EQ(world.current_sector, 1);
    // Off the level the sector is left as it was.
    player().pos[0] = 9;
    step();
    EXPECT_EQ(world.current_sector, 1);
}

TEST_F(PhysicsTest, EnemyProbesOneUnitUpAndStandsOnItsOrigin) {
    add_floor(0, 0, 2, 2, 0.25, 6);
    TObjekt& enemy = world.add_objekt();
    enemy.wall = true;
    stand(enemy, 1, 1, 0.25, false);
    // The enemy is object 2, after the player and the floor. Height leaves its pos[1] one unit
    // above the ground, at 1.25, and jumper brings it down to 0.25, so the two calls belong
    // together.
    physics.Height(2);
    EXPECT_NEAR(enemy.pos[1], 1.25, kRayError);
    EXPECT_TRUE(enemy.complete);
    physics.jumper(2);
    EXPECT_NEAR(enemy.pos[1], 0.25, kRayError);
    EXPECT_EQ(world.current_sector, 0);  // only the player sets it
    // Walking off a 0.3 step down: a fall from the old height.
    add_floor(2, 0, 3, 2, -0.05);
    enemy.pos[0] = 2.5;
    step(2);
    EXPECT_NEAR(enemy.mz, -0.05, kRayError);
    // From 0.25 down to -0.05 is a drop of 0.3, which becomes jump; jumper then takes off the
    // first 0.04 in the same step, leaving 0.26.
    EXPECT_NEAR(enemy.jump, 0.3 - 0.04, kRayError);
    EXPECT_NEAR(enemy.pos[1], -0.05 + 0.26, kRayError);
}

TEST_F(PhysicsTest, FacesNamingMissingPointsAreSkipped) {
    TObjekt& g = add_floor(0, 0, 1, 1, 0);
    // The mesh has four points, so valid corners are 1 to 4. One face gets a number below that
    // range and the other one above it, which leaves no ground at all.
    g.flache[0][1].point = 0;
    g.flache[1][2].point = 99;
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = 0.6;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 0.5);
    // The good face still carries the player.
    g.flache[1][2].point = 4;
    // At z > x the point lies in the second face, whose index in flache is 1. The first face still
    // names point 0 and stays out of the lookup.
    player().pos[0] = 0.2;
    player().pos[2] = 0.8;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(physics.eck, 1);
}

TEST_F(PhysicsTest, GroundFlagAndOffsetAreHonoured) {
    TObjekt& g = add_floor(0, 0, 1, 1, 0);
    stand(player(), 0.5, 0.5, 0, true);
    g.pos[1] = 0.2;  // the whole mesh moves up with its object
    step();
    EXPECT_NEAR(player().mz, 0.2, kRayError);
    // Without the flag the same mesh, still under the player, no longer counts as ground.
    g.boden = false;
    player().pos[0] = 0.6;
    step();
    EXPECT_FALSE(player().complete);
}

TEST_F(PhysicsTest, ObjectsOutsideTheRegistryAreIgnored) {
    // Only object 0 exists, so the calls try a number far past the end, a negative one and the
    // first unused one.
    physics.Height(5);
    physics.jumper(-1);
    physics.back(1);
    EXPECT_EQ(world.objekte.size(), 1u);
}

}  // namespace
}  // namespace umo::test
