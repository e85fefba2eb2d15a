/*
 * Checks how a shot finds its zombies, from the angle arithmetic up to the damage done. The first
 * tests call the bearing, window and circle functions alone. The Aim tests build a small level on
 * the GameTest fixture, place zombies by bearing and distance, and turn the player through pos[4].
 * Markers have to be added before build(), and zombie(n) works only after it.
 */
#include <cmath>

#include "game/bearing.h"
#include "game/game_fixture.h"

namespace umo::test {

namespace {

// The bearing alone needs no game module: a world with a player.
struct BearingCase {
    double dx, dz;  // player minus object
    double bearing;
};

class Bearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(Bearing, PointsFromTheObjectToThePlayer) {
    const BearingCase& c = GetParam();
    World world;
    // The player is added first because bearing_to_player gets only the world and the object;
    // object 0 is the player in the fixture too.
    TObjekt& player = world.add_objekt();
    TObjekt& o = world.add_objekt();
    player.setpos(3 + c.dx, 0, -2 + c.dz);
    o.setpos(3, 0, -2);
    EXPECT_NEAR(bearing_to_player(world, o), c.bearing, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, Bearing,
                         ::testing::Values(BearingCase{1, 1, 45}, BearingCase{1, -1, 135},
                                           BearingCase{-1, -1, 225}, BearingCase{-1, 1, 315},
                                           BearingCase{1, std::sqrt(3.0), 30},
                                           // On the axes: the direction the quadrants approach.
                                           BearingCase{0, 2, 0}, BearingCase{2, 0, 90},
                                           BearingCase{0, -2, 180}, BearingCase{-2, 0, 270},
                                           BearingCase{0, 0, 0}));

TEST(BearingWindow, HasNoWrapAroundAtZero) {
    EXPECT_TRUE(in_facing_window(10, 25, 20));
    EXPECT_FALSE(in_facing_window(10, 30, 20));  // strict
    // Both angles are brought into one turn and then compared as plain numbers: 355 and 5 are 350
    // apart here, not 10.
    EXPECT_FALSE(in_facing_window(355, 5, 20));
    EXPECT_FALSE(in_facing_window(-5, 5, 20));  // -5 is 355
    EXPECT_TRUE(in_facing_window(725, 0, 20));  // 725 is 5
    EXPECT_FALSE(in_facing_window(std::nan(""), 0, 20));
    EXPECT_FALSE(in_facing_window(INFINITY, 0, 20));
}

TEST(BearingWindow, AnglesComeIntoOneTurn) {
    EXPECT_DOUBLE_EQ(into_circle(-90), 270);
    EXPECT_DOUBLE_EQ(into_circle(360), 0);
    EXPECT_DOUBLE_EQ(into_circle(1090), 10);
    // Adding 360 to so small a negative number rounds to exactly 360.0 in a double, which is
    // already outside the circle.
    EXPECT_LT(into_circle(-1e-20), 360.0);
}

class Aim : public GameTest {
  protected:
    // A zombie at the given bearing and distance; the player looks along yaw.
    TObjekt& target(double bearing, double dist, double yaw) {
        add_marker_at_bearing(bearing, dist, 0);
        build();
        player().pos[4] = yaw;
        return zombie(0);
    }
};

struct AimCase {
    double bearing, dist, yaw;
    bool hit;
};

// GameTest is already a ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in that base a second time.
class AimCases : public Aim, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimCases, HitsWithinTheSpreadInsideTheWindow) {
    const AimCase& c = GetParam();
    rng.queue(40, {0});  // 10 points
    TObjekt& z = target(c.bearing, c.dist, c.yaw);
    z.stage = 1;
    vrask->hit(vrask->ob_l2);
    EXPECT_EQ(z.hp, c.hit ? 90 : 100);
    // A hit also clears listed, while a miss leaves it set.
    EXPECT_EQ(z.listed, !c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimCases,
    ::testing::Values(AimCase{0, 10, 0, true}, AimCase{0.85, 10, 0, true},
                      AimCase{0.87, 10, 0, false}, AimCase{99.15, 10, 100, true},
                      AimCase{19.9, 0.3, 0, true}, AimCase{80.1, 0.3, 100, true},
                      AimCase{20.1, 0.3, 0, false}, AimCase{5, 0.3, 355, false},
                      AimCase{359.9, 10, 0, false},  // just left of 0: no wrap-around
                      AimCase{100, 0.3, 100, true}, AimCase{100, 0.3, -260, true},
                      AimCase{100.5, 30, 100, false}));

TEST_F(Aim, TwoZombiesInLineAreBothHitByOneShot) {
    add_marker_at_bearing(30, 3, 0);
    add_marker_at_bearing(30, 6, 0);
    add_marker_at_bearing(90, 3, 0);
    build();
    // Zombies 0 and 1 are dead ahead, one behind the other; zombie 2 is 60 degrees off and outside
    // the window.
    player().pos[4] = 30;
    for (int n = 0; n < 3; ++n) zombie(n).stage = 1;
    rng.queue(40, {0, 0, 0});
    vrask->shoot_gun();
    EXPECT_EQ(zombie(0).hp, 90);
    EXPECT_EQ(zombie(1).hp, 90);
    EXPECT_EQ(zombie(2).hp, 100);
}

TEST_F(Aim, ShotsPassOverDyingAndDeadZombies) {
    add_marker_at_bearing(0, 3, 0);
    add_marker_at_bearing(0, 6, 0);
    build();
    zombie(0).hp = 0;
    zombie(0).stage = 2;
    zombie(1).hp = -20;
    zombie(1).stage = 3;
    vrask->shoot_gun();
    EXPECT_EQ(zombie(0).hp, 0);
    EXPECT_EQ(zombie(1).hp, -20);
    EXPECT_EQ(world.magazine, 10);
}

TEST_F(Aim, AnIndexOutsideTheObjectsIsNoTarget) {
    // A zombie straight ahead that any real target index would reach.
    add_marker_at_bearing(0, 3, 0);
    build();
    zombie(0).stage = 1;
    // The object count is used below as an index one past the end, the nearest invalid one.
    const size_t objects = world.objekte.size();
    const auto player_pos = player().pos;
    // Draws made during build() are dropped, so that the check at the end sees only those of the
    // four calls.
    rng.asked.clear();
    vrask->hit(-1);
    vrask->hit(static_cast<int32_t>(objects));
    vrask->Treff(static_cast<int32_t>(objects));
    vrask->Treff(-1);
    EXPECT_EQ(world.objekte.size(), objects);
    EXPECT_EQ(zombie(0).hp, 100);
    EXPECT_EQ(zombie(0).stage, 1);
    EXPECT_TRUE(zombie(0).listed);
    EXPECT_EQ(player().pos, player_pos);
    EXPECT_EQ(player().hp, 100);
    EXPECT_TRUE(rng.asked.empty());  // no damage was drawn
    vrask->hit(vrask->ob_l2);        // while the real index still hits
    EXPECT_LT(zombie(0).hp, 100);
}

}  // namespace

}  // namespace umo::test
