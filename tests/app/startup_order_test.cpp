#include <gtest/gtest.h>

#include <utility>

#include "app/form2.h"
#include "app/mouse_look.h"
#include "core/random.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "game/vrask.h"
#include "platform/fake_platform.h"
#include "scene/game_file.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

constexpr int32_t kMoveX = 531;  // x += amount hundredths

// The demo level with a start script of our own: it moves the player and the
// first object the game module adds by one unit along x.
struct MovingStartScript {
    MovingStartScript() : dir("umo-app-order") {
        const std::string path = dir.path().string();
        demo::write_demo_level(path);
        write_demo_actors(path);
        Random random(1);
        GameFile g = read_game_file(dir.file("game.umg"), random);
        level_objects = static_cast<int32_t>(g.objekte.size());
        g.skripte[0]->code = {
            {1, 0, 0, 0, 0}, {kMoveX, 0, 100, 0, 0}, {kMoveX, level_objects, 100, 0, 0}};
        write_bytes_file(dir.file("game.umg"), write_game_file(g));
    }
    test::TempDir dir;
    int32_t level_objects = 0;
};

}  // namespace

// Script 0 runs once the game module has added its objects and after every
// object's start position was taken; the loading screen waits as it shows
// each step; the shooter starts with 60 cartridges and 12 in the magazine.
TEST(StartupOrder, StartScriptRunsLastAndTheLoadingScreenWaitsAtEachStep) {
    const MovingStartScript game;
    test::GlTestContext gl(64, 64);
    FakePlatform platform(64, 64);
    TForm2 form(platform, game.dir.path().string());
    std::vector<std::pair<std::string, int32_t>> waits;
    platform.on_wait = [&] { waits.emplace_back(form.loading_label(), platform.waits.back()); };
    form.FormCreate();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;

    const World& w = form.world();
    ASSERT_EQ(form.world().ob_l, game.level_objects);
    for (const size_t i : {size_t{0}, static_cast<size_t>(game.level_objects)}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(w.objekte[i]->altx, w.objekte[i]->pos[0] - 1.0);
        EXPECT_EQ(w.objekte[i]->alty, w.objekte[i]->pos[2]);
    }
    const std::vector<std::pair<std::string, int32_t>> want = {
        {"Loading", 10},   {"...Objekte", 50},  {"...Texturen", 50}, {"...Animationen", 50},
        {"...Sounds", 50}, {"...Texturen", 50}, {"Events..", 5},     {"Interface..", 5}};
    EXPECT_EQ(waits, want);
    EXPECT_EQ(w.life, 100);
    EXPECT_EQ(w.ammo, 60);
    EXPECT_EQ(w.magazine, 12);
}

// The weapon sways after the frame was shown: the swap still sees the weapon
// part as the frame began.
TEST(StartupOrder, TheWeaponSwaysAfterTheSwap) {
    const MovingStartScript game;
    test::GlTestContext gl(64, 64);
    FakePlatform platform(64, 64);
    TForm2 form(platform, game.dir.path().string());
    form.FormCreate();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    TObjekt& part9 = *form.world().objekte[static_cast<size_t>(form.world().ob_l) + 9];
    platform.move_mouse(40, 32);  // a turn to the right: the weapon leans by -0.6
    const double before = part9.pos[4];
    double at_swap = 1e9;
    platform.on_swap = [&] { at_swap = part9.pos[4]; };
    platform.run_frames(1);
    EXPECT_EQ(at_swap, before);
    EXPECT_DOUBLE_EQ(part9.pos[4], before - 0.6);
}

}  // namespace umo
