/*
 * Checks the geometry under the ground lookup, first by itself and then through Height. The
 * crossing test decides on the x-z plane whether a face lies under a point, and the ray distance
 * gives that face's height. A ray that hits nothing returns 0, and since the rays for the ground
 * start at y = -500, such a face counts as ground at -500. The later tests pin down that result
 * and what happens to a position that is not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ground_fixture.h"

namespace umo::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct InsideCase {
    double px, pz;
    bool inside;
};

class PointInTriangle : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PointInTriangle, CrossingTestOnTheGroundPlane) {
    const InsideCase c = GetParam();
    // y plays no part.
    const realo p0{0, 5, 0}, p1{4, -3, 0}, p2{0, 1, 4};
    // The same triangle is asked twice with its corners rotated, so the answer may not depend on
    // which corner comes first.
    EXPECT_EQ(Tphysicengine::point_in_triangle_xz(c.px, c.pz, p0, p1, p2), c.inside);
    EXPECT_EQ(Tphysicengine::point_in_triangle_xz(c.px, c.pz, p2, p0, p1), c.inside);
}

// The slanted edge is x + z = 4: (0.1, 3.8) sums to 3.9 and is just inside, (3, 3) sums to 6 and
// is outside.
INSTANTIATE_TEST_SUITE_P(Cases, PointInTriangle,
                         ::testing::Values(InsideCase{1, 1, true}, InsideCase{0.1, 3.8, true},
                                           InsideCase{3, 3, false}, InsideCase{-1, 1, false},
                                           InsideCase{1, -0.5, false}, InsideCase{5, 0.1, false},
                                           InsideCase{kNaN, 1, false}, InsideCase{1, kNaN, false},
                                           InsideCase{kInf, 1, false}));

TEST(RayHitDistance, DistanceToAFaceAboveTheOrigin) {
    const realo up{0, 1, 0};
    const realo a{0, 2, 0}, b{4, 2, 0}, c{0, 2, 4};
    // From y = -500 up to the face at y = 2 is 502.
    EXPECT_DOUBLE_EQ(Tphysicengine::ray_hit_distance(up, {1, -500, 1}, a, b, c), 502.0);
    // Behind the origin, or beside the face: 0.
    EXPECT_EQ(Tphysicengine::ray_hit_distance(up, {1, 3, 1}, a, b, c), 0.0);
    EXPECT_EQ(Tphysicengine::ray_hit_distance(up, {-1, 0, 1}, a, b, c), 0.0);
    // Here x + z is 6, past the slanted edge at 4.
    EXPECT_EQ(Tphysicengine::ray_hit_distance(up, {1, 0, 5}, a, b, c), 0.0);
}

TEST(RayHitDistance, AFaceParallelToTheRayIsAMissNotATrap) {
    const realo up{0, 1, 0};
    // A vertical face: det is 0, the barycentrics come out infinite or NaN.
    const realo a{0, 0, 0}, b{2, 0, 0}, c{0, 3, 0};
    // The first origin lies below the face in its own plane, the second within the face, the third
    // one unit beside the plane.
    for (const realo o : {realo{1, -500, 0}, realo{0.5, 1, 0}, realo{1, -500, 1}}) {
        const double t = Tphysicengine::ray_hit_distance(up, o, a, b, c);
        EXPECT_EQ(t, 0.0);
    }
    EXPECT_EQ(Tphysicengine::ray_hit_distance(up, {kNaN, 0, 0}, a, b, c), 0.0);
    // A ray without a direction has to end as a miss too.
    EXPECT_EQ(Tphysicengine::ray_hit_distance({0, 0, 0}, {1, 1, 1}, a, b, c), 0.0);
}

class PhysicsMissTest : public ::testing::Test, protected GroundLevel {};

// A face standing upright whose x-z projection, by rounding, still holds the
// point: the ray through it finds det = 0 and NaN, and the face counts as a
// hit at -500 like any other miss.
TEST_F(PhysicsMissTest, VerticalFaceUnderThePointCountsAtMinus500) {
    // The point lies on the line z = x / 3 that the face projects to. One third has no exact
    // double, which is what lets the crossing test still hold the point.
    const double pz = 1.0 / 3.0;
    const realo p0{0, 0, 0}, p1{3, 0, 1}, p2{3, 5, 1};
    // The rest of the test depends on this: if the face did not hold the point, Height would find
    // no ground and refuse the position.
    ASSERT_TRUE(Tphysicengine::point_in_triangle_xz(1, pz, p0, p1, p2));
    EXPECT_EQ(Tphysicengine::ray_hit_distance({0, 1, 0}, {1, -500, pz}, p0, p1, p2), 0.0);

    TObjekt& wall = world.add_objekt();
    wall.boden = true;
    wall.punkte = {p0, p1, p2};
    wall.flache = {{Corner{1}, Corner{2}, Corner{3}}};
    stand(player(), 1, pz, 0, true);
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(player().mz, -500.0);
    // The ground dropped from 0 to -500 while the player kept its height, so the difference of 500
    // becomes jump.
    EXPECT_EQ(player().jump, 500.0);
    EXPECT_FALSE(std::isnan(player().pos[1]));
}

TEST_F(PhysicsMissTest, FaceBelowTheRayStartCountsAtMinus500) {
    // At -800 the floor is behind the ray's start at -500, so the distance is 0 and the height
    // -500 + 0.
    add_floor(0, 0, 1, 1, -800);
    stand(player(), 0.5, 0.5, 0, true);
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(player().mz, -500.0);
}

// The NaN must not spread: Height refuses the position, back restores x from altx, and mz keeps
// the value stand gave it.
TEST_F(PhysicsMissTest, NotANumberPositionIsRefusedAndPutBack) {
    add_floor(0, 0, 1, 1, 0);
    stand(player(), 0.5, 0.5, 0, true);
    player().pos[0] = kNaN;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 0.5);
    EXPECT_EQ(player().mz, 0.0);
}

}  // namespace
}  // namespace umo::test
