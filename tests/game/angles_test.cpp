#include <cmath>
#include <numbers>

#include "game/bearing.h"
#include "game/game_fixture.h"

namespace umo::test {

namespace {

// Bearings off the diagonals in every quadrant, where a formula that swaps
// dx and dz, or takes its neighbour's offset, gives another angle.
class UnevenBearing : public ::testing::TestWithParam<double> {};

TEST_P(UnevenBearing, IsTheDirectionFromTheObjectToThePlayer) {
    const double bearing = GetParam();
    const double r = bearing * std::numbers::pi / 180.0;
    World world;
    TObjekt& player = world.add_objekt();
    TObjekt& o = world.add_objekt();
    o.setpos(-2, 0, 3);
    player.setpos(-2 + 4 * std::sin(r), 0, 3 + 4 * std::cos(r));
    EXPECT_NEAR(bearing_to_player(world, o), bearing, 1e-9);
    EXPECT_NEAR(distance_to_player(world, o), 4, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, UnevenBearing,
                         ::testing::Values(20.0, 70.0, 110.0, 160.0, 200.0, 250.0, 290.0, 340.0));

TEST(FacingWindow, IsOpenAtBothEnds) {
    struct Case {
        double heading, bearing, width;
        bool inside;
    };
    for (const Case c :
         {Case{30, 10, 20, false}, Case{30, 10.01, 20, true}, Case{30, 49.99, 20, true},
          Case{30, 50, 20, false}, Case{100, 60, 40, false}, Case{100, 60.5, 40, true},
          Case{-330, 10.5, 20, true}, Case{390, 49.5, 20, true}, Case{30, -340, 20, true},
          Case{20, 359, 40, false}}) {
        EXPECT_EQ(in_facing_window(c.heading, c.bearing, c.width), c.inside)
            << c.heading << " " << c.bearing << " " << c.width;
    }
}

class KickWindow : public GameTest {};

TEST_F(KickWindow, ReachesTwentyDegreesEitherSideOfTheView) {
    // The player looks along 100; zombies at bearings just inside and just
    // outside the window, all within reach.
    player().pos[4] = 100;
    for (const double b : {80.5, 119.5, 79.5, 120.5, 100.0}) add_marker_at_bearing(b, 1.2, 0);
    build();
    silence();
    vrask->kick();
    const bool kicked[] = {true, true, false, false, true};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(zombie(n).stage == 11 || zombie(n).stage == 12, kicked[n]) << n;
        EXPECT_EQ(zombie(n).hp < 100, kicked[n]) << n;
    }
}

TEST_F(KickWindow, AimTakesTheSameWindowAndASpreadOfAHairBelow015) {
    // At distance 0.3 any angle in the window is within the spread; at 10 the
    // spread allows 10 x tan(d) < 0.15.
    struct Case {
        double bearing, dist;
        bool hit;
    };
    const Case cases[] = {{280.5, 0.3, true},  {279.5, 0.3, false}, {319.5, 0.3, true},
                          {320.5, 0.3, false}, {300.8, 10, true},   {300.9, 10, false},
                          {299.2, 10, true},   {299.1, 10, false}};
    for (const Case& c : cases) add_marker_at_bearing(c.bearing, c.dist, 0);
    build();
    player().pos[4] = 300;
    rng.queue(40, std::vector<int32_t>(std::size(cases), 0));
    for (size_t n = 0; n < std::size(cases); ++n) {
        zombie(static_cast<int32_t>(n)).stage = 1;
        vrask->hit(vrask->ob_l2 + static_cast<int32_t>(n));
        EXPECT_EQ(zombie(static_cast<int32_t>(n)).hp, cases[n].hit ? 90 : 100)
            << cases[n].bearing << " at " << cases[n].dist;
    }
}

TEST_F(KickWindow, AKilledZombieIsNeitherKickedNorShotAgain) {
    // hp 0: killed, its dying animation not begun. Straight ahead in reach.
    add_marker_at_bearing(0, 1.0, 0);
    build();
    silence();
    TObjekt& z = zombie(0);
    z.hp = 0;
    z.stage = 2;
    z.startframe = 1234;
    z.listed = true;
    rng.asked.clear();
    rng.queue(3, {2});
    vrask->kick();
    vrask->shoot_gun();
    EXPECT_EQ(z.stage, 2);
    EXPECT_EQ(z.startframe, 1234);
    EXPECT_TRUE(z.listed);
    EXPECT_TRUE(rng.asked.empty());
    EXPECT_FALSE(playing(TVrask::wav_kick));
    EXPECT_EQ(world.magazine, 10);  // the shot itself went off
}

}  // namespace

}  // namespace umo::test
