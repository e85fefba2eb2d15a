#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/form2.h"
#include "core/random.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "game/vrask.h"
#include "platform/fake_platform.h"
#include "scene/game_file.h"
#include "scene/start_now.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

// The demo level; a test may give it a start script of its own.
struct OrderGame {
    OrderGame() : dir("umo-app-frame-order") {
        demo::write_demo_level(dir.path().string());
        write_demo_actors(dir.path().string());
    }
    test::TempDir dir;
};

// The demo level after start-up, with script 1 emptied so that only what a
// test puts there runs in a frame.
class FrameOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        form.FormCreate();
        ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
        form.world().skripte.at(1)->code.clear();
    }
    World& world() { return form.world(); }
    TObjekt& player() { return *world().objekte[0]; }

    OrderGame game;
    test::GlTestContext gl{64, 64};
    FakePlatform platform{64, 64};
    TForm2 form{platform, game.dir.path().string()};
};

}  // namespace

namespace {

// A level object that nothing moves on its own: no ground, no enemy, no
// animation's target.
TObjekt& still_object(World& world, int32_t level_objects, int32_t& index) {
    for (int32_t i = 1; i < level_objects; ++i) {
        const TObjekt& o = *world.objekte[static_cast<size_t>(i)];
        bool animated = false;
        for (const auto& a : world.animationen) animated = animated || a->objekt == o.name;
        if (!o.boden && !o.wall && !animated) {
            index = i;
            return *world.objekte[static_cast<size_t>(i)];
        }
    }
    throw std::runtime_error("the level has no still object");
}

}  // namespace

// Script 1 sees where this frame's walking put the player: a marker standing
// exactly where the player stood is no longer "near" (distance 0) once W has
// moved the player, and still is when W is up.
TEST_F(FrameOrder, KeyboardControlRunsBeforeScriptOne) {
    int32_t m = 0;
    TObjekt& marker = still_object(world(), form.world().ob_l, m);
    world().skripte[1]->code = {{1, 0, 0, 0, 0}, {102, 0, m, 0, 0}, {531, m, 100, 0, 0}};
    for (const bool walking : {false, true}) {
        SCOPED_TRACE(walking);
        if (walking) {
            platform.press(Key::W);
            platform.run_frames(1);  // W's first frame only starts the walk
        }
        for (size_t k = 0; k < 3; ++k) marker.pos[k] = player().pos[k];
        const double x = player().pos[0], z = player().pos[2];
        const double marker_x = marker.pos[0];
        platform.run_frames(1);
        platform.release(Key::W);
        EXPECT_EQ(player().pos[0] != x || player().pos[2] != z, walking);
        EXPECT_EQ(marker.pos[0], walking ? marker_x : marker_x + 1.0);
    }
}

// The physics sees the pose this frame's animations gave: an animation that
// lifts the player 40 units up and a hair along x is followed in x, while the
// height is the physics' own (ground plus jump plus the eye height).
TEST_F(FrameOrder, AnimationsRunBeforePhysics) {
    platform.run_frames(5);  // the player settles on the ground
    TAnimation& a = world().add_animation();
    a.objekt = player().name;
    a.art = 1;
    a.keys = {1000, 0};
    a.fade = {0, 0};
    std::array<double, 6> pose{};
    for (size_t k = 0; k < 6; ++k) pose[k] = player().pos[k];
    pose[0] += 0.01;
    pose[1] += 40;
    a.pos = {pose, pose};
    start_now(a, platform);
    platform.run_frames(1);
    EXPECT_EQ(player().pos[0], pose[0]);
    EXPECT_LT(player().pos[1], pose[1] - 30);
    EXPECT_EQ(player().pos[1], player().mz + player().jump + 1.0);
}

// The display lists are compiled before script 0 runs: a start script that
// switches an object's lighting off leaves its list as the level made it.
TEST(StartupOrderOfLists, DisplayListsAreBuiltBeforeTheStartScript) {
    const OrderGame game;
    Random random(1);
    GameFile g = read_game_file(game.dir.file("game.umg"), random);
    size_t lit = 0;
    for (size_t i = 1; i < g.objekte.size() && lit == 0; ++i) {
        if (g.objekte[i]->listed && g.objekte[i]->light && !g.objekte[i]->flache.empty()) lit = i;
    }
    ASSERT_NE(lit, 0u);
    const auto k = static_cast<int32_t>(lit);
    g.skripte[0]->code = {{1, 0, 0, 0, 0}, {538, k, 0, 0, 0}};
    write_bytes_file(game.dir.file("game.umg"), write_game_file(g));

    test::GlTestContext gl(64, 64);
    FakePlatform platform(64, 64);
    TForm2 form(platform, game.dir.path().string());
    form.FormCreate();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    const TObjekt& o = *form.world().objekte[lit];
    EXPECT_FALSE(o.light);
    ASSERT_NE(o.list, 0u);
    glDisable(GL_LIGHTING);
    glCallList(o.list);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

}  // namespace umo
