// The ground lookup after the ground changed under it: a mesh animation, an
// object carried away, a point moved in place, a large mesh.

#include <gtest/gtest.h>

#include "game/animation_action.h"
#include "ground_fixture.h"
#include "platform/fake_platform.h"

namespace umo::test {
namespace {

constexpr double kRayError = 1e-9;

class GroundIndexTest : public ::testing::Test, protected GroundLevel {};

TEST_F(GroundIndexTest, AFloorLiftedByAMeshAnimationCarriesThePlayerAtItsNewHeight) {
    TObjekt& g = add_floor(0, 0, 2, 2, 0);
    g.name = "lift";
    stand(player(), 1.3, 0.6, 0, true);
    step();  // the lookup is built for the flat floor
    FakePlatform clock;
    clock.set_ticks(4000);
    TAnimation& a = world.add_animation();
    a.objekt = "lift";
    a.art = 2;
    a.keys = {100, 0};
    std::vector<realo> lifted = g.punkte;
    // Lifted by 0.3 and shifted by 3 in x: the old faces' cells no longer hold it.
    for (realo& p : lifted) p = {p.x + 3, p.y + 0.3, p.z};
    a.punkte = {lifted, g.punkte};
    a.start(clock.ticks(), clock.ticks());
    TAnimationAction animationaction(world, clock);
    clock.advance(100);
    animationaction.action();
    player().pos[0] = 4.1;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0.3, kRayError);
    // Where the floor was there is none now.
    player().pos[0] = 1.3;
    step();
    EXPECT_FALSE(player().complete);
    EXPECT_EQ(player().pos[0], 4.1);
}

TEST_F(GroundIndexTest, MovedObjectsAndMovedPointsAreFoundWhereTheyAreNow) {
    TObjekt& g = add_floor(0, 0, 2, 2, 0, 3);
    stand(player(), 0.5, 0.5, 0, true);
    step();
    // Carried 10 along x: the mesh keeps its own coordinates.
    g.pos[0] += 10;
    player().pos[0] = 10.7;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(world.current_sector, 3);
    // A corner pulled out in place, announced as the mesh writers do: the
    // second face (corners 1, 3, 4) now reaches out to x = 14, beyond the first.
    g.punkte[3] = {4, 0.2, 1};
    ++g.mesh_serial;
    player().pos[0] = 13.5;
    player().pos[2] = 1.2;
    step();
    EXPECT_TRUE(player().complete);
    EXPECT_EQ(physics.eck, 1);
    EXPECT_GT(player().mz, 0.0);
}

// On a mesh of 20 000 faces the face found is the one under the point; a
// point on a cell's diagonal belongs to the face the crossing test gives it to.
TEST_F(GroundIndexTest, OnALargeMeshTheFaceUnderThePointIsFound) {
    TObjekt& g = add_floor(0, 0, 1, 1, 0);
    g.punkte.clear();
    g.flache.clear();
    constexpr int kCols = 100, kRows = 100;
    for (int z = 0; z <= kRows; ++z) {
        for (int x = 0; x <= kCols; ++x) g.addpunkt(x, 0.01 * x, z);
    }
    for (int z = 0; z < kRows; ++z) {
        for (int x = 0; x < kCols; ++x) {
            const int32_t a = z * (kCols + 1) + x + 1, b = a + 1, c = a + kCols + 2,
                          d = a + kCols + 1;
            g.flache.push_back({Corner{a}, Corner{b}, Corner{c}});
            g.flache.push_back({Corner{a}, Corner{c}, Corner{d}});
        }
    }
    struct Case {
        double x, z;
        int32_t eck;
    };
    // Cell (x, z) holds faces 2 (z * 100 + x) and one more; below its
    // diagonal the first.
    const Case cases[] = {
        {37.75, 61.25, 2 * (61 * kCols + 37)},
        {37.25, 61.75, 2 * (61 * kCols + 37) + 1},
        {90.6, 4.1, 2 * (4 * kCols + 90)},
        {90.5, 4.5, 2 * (4 * kCols + 90) + 1},  // on the diagonal
    };
    for (const Case& c : cases) {
        stand(player(), c.x, c.z, 0.01 * c.x, true);
        step();
        EXPECT_TRUE(player().complete) << c.x << ", " << c.z;
        EXPECT_EQ(physics.eck, c.eck) << c.x << ", " << c.z;
        EXPECT_NEAR(player().mz, 0.01 * c.x, kRayError);
    }
}

}  // namespace
}  // namespace umo::test
