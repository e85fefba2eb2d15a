/*
 * Checks the zombie's mesh and its eleven animations, which store a full set of points per key
 * rather than one pose for the object. Small helpers reduce point lists to a lowest or highest y
 * or to the largest shift between two lists, and the tests hold these against the resting mesh and
 * the ground at y = 0. Keys run backwards in time: front() is the last pose, back() the one at 0
 * ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors_fixture.h"

namespace umo::test {
namespace {

TAnimation zombie_animation_file(int n) {
    return load_animation("data/Animationen/Z_" + std::to_string(n) + ".anim");
}

double lowest(const std::vector<realo>& points) {
    // With no points the result stays 1e9, so a check against the ground fails.
    double y = 1e9;
    for (const auto& p : points) y = std::min(y, p.y);
    return y;
}

double highest(const std::vector<realo>& points) {
    double y = -1e9;
    for (const auto& p : points) y = std::max(y, p.y);
    return y;
}

double farthest(const std::vector<realo>& a, const std::vector<realo>& b) {
    double d = 0;
    // Points are paired by index and a surplus in the longer list is skipped; that the counts
    // agree is checked in EveryKeyHasAPoseOfTheWholeMesh.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        d = std::max(d, std::hypot(a[i].x - b[i].x, a[i].y - b[i].y, a[i].z - b[i].z));
    }
    return d;
}

TEST(DemoZombieFigure, StandsAbout1Point1HighOnItsOriginFacingPlusZ) {
    const TObjekt z = load_object("data/Objekte/Z_1.umo");
    EXPECT_NEAR(lowest(z.punkte), 0.0, 1e-9);
    EXPECT_GT(highest(z.punkte), 1.05);
    EXPECT_LT(highest(z.punkte), 1.15);
    double sx = 0, toes = 0;
    int feet = 0;
    for (const auto& p : z.punkte) {
        sx += p.x;
        // Points under 0.02 count as feet, and their mean z shows which way they point.
        if (p.y < 0.02) toes += p.z, ++feet;
    }
    EXPECT_NEAR(sx / double(z.punkte.size()), 0.0, 0.02);
    // Ends the test before the division below if no point was that low.
    ASSERT_GT(feet, 0);
    EXPECT_GT(toes / feet, 0.02);  // the feet point forwards
    EXPECT_EQ(z.pos, (std::array<double, 6>{}));
}

TEST(DemoZombieAnimations, EveryKeyHasAPoseOfTheWholeMesh) {
    const TObjekt z = load_object("data/Objekte/Z_1.umo");
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE("Z_" + std::to_string(n));
        const TAnimation a = zombie_animation_file(n);
        EXPECT_EQ(a.art, 2);
        EXPECT_TRUE(a.pos.empty());
        // Asserted rather than expected, because the loop below indexes these lists by key.
        ASSERT_EQ(a.punkte.size(), a.keys.size());
        ASSERT_EQ(a.fnormals.size(), a.keys.size());
        ASSERT_EQ(a.normals.size(), a.keys.size());
        for (size_t k = 0; k < a.keys.size(); ++k) {
            EXPECT_EQ(a.punkte[k].size(), z.punkte.size());
            EXPECT_EQ(a.normals[k].size(), z.punkte.size());
            EXPECT_EQ(a.fnormals[k].size(), z.flache.size());
        }
        // Unit length is sampled at the middle key only: with 5 keys that is index 2.
        for (const auto& n : a.fnormals[a.keys.size() / 2]) {
            EXPECT_NEAR(std::hypot(n.x, n.y, n.z), 1.0, 1e-9);
        }
    }
}

TEST(DemoZombieAnimations, LengthsSuitTheEnemyLogic) {
    struct Case {
        int n, min_ms, max_ms;
    };
    // The limits follow from the timings noted: joining number 5 at 850 ms leaves at least 1150 -
    // 850 = 300 ms, and the blows of number 6 repeat after 600 to 800 ms.
    const Case cases[] = {
        {1, 500, 900},  // walk cycle, repeated by the enemy logic
        {2, 1000, 2000}, {3, 1000, 2000}, {4, 1000, 2000},  // falling dead
        {5, 1150, 2000},                   // startled; a kicked zombie joins it 850 ms in
        {6, 900, 1100},                    // attack: blows repeat 300 ms before its end
        {7, 600, 1100},  {8, 600, 1100},   // dying while sliding forwards
        {9, 600, 1500},                    // startled
        {10, 700, 1500}, {11, 700, 1500},  // knocked back, sliding for 400 ms
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const int length = zombie_animation_file(c.n).keys[0];
        EXPECT_GE(length, c.min_ms);
        EXPECT_LE(length, c.max_ms);
    }
}

TEST(DemoZombieAnimations, WalkCycleEndsWhereItStarts) {
    const TAnimation walk = zombie_animation_file(1);
    EXPECT_LT(farthest(walk.punkte.front(), walk.punkte.back()), 1e-9);
}

TEST(DemoZombieAnimations, ReactionsStartAndEndInTheStance) {
    const TObjekt z = load_object("data/Objekte/Z_1.umo");
    for (int n : {5, 6, 9, 10, 11}) {
        SCOPED_TRACE(n);
        const TAnimation a = zombie_animation_file(n);
        EXPECT_LT(farthest(a.punkte.back(), z.punkte), 1e-9);
        EXPECT_LT(farthest(a.punkte.front(), z.punkte), 1e-9);
    }
}

TEST(DemoZombieAnimations, DeathsStartStandingAndEndLyingOnTheGround) {
    const TObjekt z = load_object("data/Objekte/Z_1.umo");
    for (int n : {2, 3, 4, 7, 8}) {
        SCOPED_TRACE(n);
        const TAnimation a = zombie_animation_file(n);
        EXPECT_LT(farthest(a.punkte.back(), z.punkte), 1e-9);
        EXPECT_NEAR(lowest(a.punkte.front()), 0.0, 1e-9);
        // The standing figure is about 1.1 high, so 0.5 tells lying from standing.
        EXPECT_LT(highest(a.punkte.front()), 0.5);  // a body on its side
    }
}

TEST(DemoZombieAnimations, EveryPoseStandsOnTheGround) {
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        // The range binds straight to a member of the temporary, which keeps the loaded animation
        // alive through the loop.
        for (const auto& frame : zombie_animation_file(n).punkte) {
            EXPECT_NEAR(lowest(frame), 0.0, 1e-9);
        }
    }
}

}  // namespace
}  // namespace umo::test
