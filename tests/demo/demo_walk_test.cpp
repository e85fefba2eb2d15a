#include <gtest/gtest.h>

#include <cmath>

#include "core/random.h"
#include "demo_dir.h"
#include "player/physicengine.h"
#include "scene/world.h"

namespace umo::test {
namespace {

// Walks the player along the route frame by frame under the runtime's own
// physics, 0.05 a frame as W does: the ground must carry it from the
// courtyard up the stairs, over the ledge, through the gate once it opens,
// and up the dais, and its walls must stop it.
class DemoWalk : public ::testing::Test {
  protected:
    DemoWalk() {
        Random random(0);
        GameFile g = read_game_file(demo_file("game.umg"), random);
        world.objekte = std::move(g.objekte);
        for (auto& o : world.objekte) {
            o->altx = o->pos[0];
            o->alty = o->pos[2];
        }
    }

    TObjekt& player() { return *world.objekte[0]; }
    double eye_above_ground() const { return world.objekte[0]->pos[1] - world.objekte[0]->mz; }

    void frame() {
        const double before = player().mz;
        physics.Height(0);
        physics.jumper(0);
        physics.back(0);
        const double change = player().mz - before;
        if (change > 1e-9) rises.push_back(change);
        if (change < -1e-9) drops.push_back(-change);
    }

    // Walks straight toward (x, z); true when it gets there.
    bool walk_to(double x, double z) {
        int stuck = 0;
        for (int frames = 0; frames < 4000 && stuck < 30; ++frames) {
            TObjekt& p = player();
            const double dx = x - p.pos[0], dz = z - p.pos[2], d = std::hypot(dx, dz);
            if (d < 0.03) return true;
            const double step = std::min(0.05, d);
            p.pos[0] += dx / d * step;
            p.pos[2] += dz / d * step;
            frame();
            stuck =
                std::hypot(x - player().pos[0], z - player().pos[2]) >= d - 1e-9 ? stuck + 1 : 0;
        }
        return false;
    }

    void settle() {
        for (int k = 0; k < 120; ++k) frame();
    }

    void open_gate() {
        for (auto& o : world.objekte) {
            if (o->name == "Tor") o->boden = false;
        }
    }

    World world;
    Tphysicengine physics{world};
    std::vector<double> rises, drops;
};

TEST_F(DemoWalk, FromTheCourtyardToTheAltar) {
    ASSERT_TRUE(walk_to(-3, 0));
    EXPECT_EQ(world.current_sector, 0);
    EXPECT_NEAR(eye_above_ground(), 1.0, 1e-9);

    // Up the stairs to the landing 2.0 high.
    ASSERT_TRUE(walk_to(-5.5, 0));
    EXPECT_EQ(world.current_sector, 1);
    ASSERT_TRUE(walk_to(-14.5, 0));
    settle();
    EXPECT_NEAR(player().mz, 2.0, 1e-9);
    EXPECT_NEAR(player().pos[1], 3.0, 1e-9);
    ASSERT_EQ(rises.size(), 8u);
    for (const double r : rises) {
        EXPECT_GE(r, 0.2);
        EXPECT_LE(r, 0.35);
    }

    // Over the balcony's edge: a drop of 2 into the hall, no way back up.
    ASSERT_TRUE(walk_to(-17.9, 0));
    EXPECT_EQ(world.current_sector, 2);
    ASSERT_TRUE(walk_to(-19.5, 0));
    settle();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0], 2.0, 1e-9);
    EXPECT_NEAR(player().pos[1], 1.0, 1e-9);
    EXPECT_FALSE(walk_to(-16, 0));
    EXPECT_LT(player().pos[0], -17.9);

    // Through the hall into the corridor; the closed gate stops the player.
    ASSERT_TRUE(walk_to(-29, 0));
    ASSERT_TRUE(walk_to(-31, 0));
    EXPECT_EQ(world.current_sector, 3);
    EXPECT_FALSE(walk_to(-43, 0));
    EXPECT_GT(player().pos[0], -42.25);
    open_gate();
    ASSERT_TRUE(walk_to(-44, 0));
    EXPECT_EQ(world.current_sector, 4);

    // Past the brazier and the tombs into the chamber; the brazier is solid.
    ASSERT_TRUE(walk_to(-58, 0));
    EXPECT_EQ(world.current_sector, 5);

    // Two steps of 0.3 up the dais; the altar itself cannot be entered.
    ASSERT_TRUE(walk_to(-61.5, 0));
    EXPECT_NEAR(player().pos[1], 1.3, 1e-9);
    ASSERT_TRUE(walk_to(-63.5, 0));
    EXPECT_NEAR(player().pos[1], 1.6, 1e-9);
    EXPECT_FALSE(walk_to(-64.7, 0));
    EXPECT_GT(player().pos[0], -64.0);
}

TEST_F(DemoWalk, TheBrazierAndTheTombsAreObstacles) {
    auto start_at = [&](double x, double z) {
        player().setpos(x, 1, z);
        player().altx = x;
        player().alty = z;
    };
    // The brazier's guard keeps the player a bowl's width from its stem.
    start_at(-45, 2.2);
    EXPECT_FALSE(walk_to(-53, 2.2));
    EXPECT_GT(player().pos[0], -48.36);
    // A tomb 0.82 high is too high a step.
    start_at(-49.2, 3.0);
    EXPECT_FALSE(walk_to(-49.2, 7));
    EXPECT_LT(player().pos[2], 5.08);
    EXPECT_NEAR(player().pos[1], 1.0, 1e-9);
}

TEST_F(DemoWalk, WallsKeepTheEyeAwayFromTheirFaces) {
    // Straight at a wall from inside a room, along x (along_x) or z toward
    // the wall's face: the guard stops the eye a quarter unit before it,
    // beyond the near plane.
    struct Probe {
        double x, z;
        bool along_x;
        double face;
        const char* wall;
    };
    for (const Probe p :
         {Probe{10, 0, false, -9, "courtyard, south"}, Probe{10, 0, true, 20, "courtyard, east"},
          Probe{-22, 0, false, 8, "hall, north"}, Probe{-44, 1.5, false, 7, "crypt, north"}}) {
        player().setpos(p.x, 1, p.z);
        player().altx = p.x;
        player().alty = p.z;
        const double start = p.along_x ? p.x : p.z;
        const double beyond = p.face + (p.face > start ? 3 : -3);
        EXPECT_FALSE(walk_to(p.along_x ? beyond : p.x, p.along_x ? p.z : beyond)) << p.wall;
        const double gap = std::abs(p.face - (p.along_x ? player().pos[0] : player().pos[2]));
        EXPECT_GE(gap, 0.25) << p.wall;
        EXPECT_LE(gap, 0.31) << p.wall;
    }
}

}  // namespace
}  // namespace umo::test
