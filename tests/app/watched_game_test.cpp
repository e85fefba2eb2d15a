#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/form2.h"
#include "app/mouse_look.h"
#include "app/watched_game.h"
#include "core/random.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "platform/fake_platform.h"
#include "scene/game_file.h"
#include "script/compiler.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

namespace fs = std::filesystem;

// The demo level in a directory of its own, played on the fake platform with
// its files watched.
class Watched : public ::testing::Test {
  protected:
    Watched() : dir_("umo-watch") {
        demo::write_demo_level(dir());
        write_demo_actors(dir());
        // The texture thread's hand-over runs while a level waits.
        platform.on_wait = [this] { platform.run_pending_calls(); };
    }

    std::string dir() const { return dir_.path().string(); }
    std::string file(const std::string& name) const { return dir_.file(name); }

    // Puts bytes in place of the file as the tools do: a new file renamed over it.
    void replace(const std::string& name, const std::vector<uint8_t>& bytes) {
        write_bytes_file(file(name) + ".new", bytes);
        fs::rename(file(name) + ".new", file(name));
    }
    void replace_level(const std::function<void(GameFile&)>& edit) {
        Random random(0);
        GameFile g = read_game_file(file("game.umg"), random);
        edit(g);
        replace("game.umg", write_game_file(g));
    }

    // Runs idle passes until the level playing is another than before, at
    // most enough for two looks at the files; whether it changed.
    bool loaded_again(const TForm2* before) {
        for (int pass = 0; pass < 40 && &game.form() == before; ++pass) platform.run_frames(1);
        return &game.form() != before;
    }

    test::TempDir dir_;
    test::GlTestContext gl{64, 64};
    FakePlatform platform{320, 240};
    WatchedGame game{platform, dir(), {}, nullptr};
};

}  // namespace

TEST_F(Watched, AReplacedFileLoadsTheLevelAgainAndThePlayerKeepsTheirPlaceAndView) {
    game.start();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    platform.move_mouse(160, 120);
    platform.move_mouse(190, 108);  // yaw 275, pitch -2
    platform.press(Key::W);
    platform.run_frames(30);
    platform.release(Key::W);
    const std::array<double, 6> place = game.form().world().objekte[0]->pos;
    const double moved_x = game.form().world().objekte[5]->pos[0] + 0.75;

    const TForm2* first = &game.form();
    replace_level([](GameFile& g) { g.objekte[5]->pos[0] += 0.75; });
    ASSERT_TRUE(loaded_again(first));
    EXPECT_TRUE(platform.message_boxes.empty());
    const World& world = game.form().world();
    EXPECT_TRUE(world.game_running);
    EXPECT_EQ(world.objekte[5]->pos[0], moved_x);
    EXPECT_EQ(world.objekte[0]->pos, place);
    EXPECT_EQ(game.form().mouse_look()->yaw, 275.0f);
    EXPECT_EQ(game.form().mouse_look()->pitch, -2.0f);
    // The next move turns from there, not to the start view.
    const CursorPos at = platform.cursor_pos();
    platform.move_mouse(at.x + 6, at.y);
    EXPECT_EQ(game.form().mouse_look()->yaw, 276.0f);

    // The texture pack and the messages count too; an untouched level is not
    // loaded again.
    const TForm2* second = &game.form();
    EXPECT_FALSE(loaded_again(second));
    const std::string text = "one\ntwo\n";
    replace("messages.txt", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(loaded_again(second));
    EXPECT_EQ(game.form().compiler()->messages, (std::vector<std::string>{"one", "two"}));
    const TForm2* third = &game.form();
    fs::copy_file(file("textures.ums"), file("pack.copy"));
    fs::rename(file("pack.copy"), file("textures.ums"));
    EXPECT_TRUE(loaded_again(third));
}

TEST_F(Watched, ALevelThatFailsToLoadShowsItsMessageAndTheOneBeforePlaysOn) {
    game.start();
    ASSERT_TRUE(platform.message_boxes.empty());
    const TForm2* first = &game.form();
    const std::vector<uint8_t> good = [&] {
        Random random(0);
        return write_game_file(read_game_file(file("game.umg"), random));
    }();
    replace("game.umg", {1, 2, 3});
    EXPECT_FALSE(loaded_again(first));
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_TRUE(game.form().world().game_running);
    const int swaps = platform.swaps;
    platform.run_frames(5);
    EXPECT_EQ(platform.swaps, swaps + 5);

    replace("game.umg", good);
    EXPECT_TRUE(loaded_again(first));
    EXPECT_EQ(platform.message_boxes.size(), 1u);
}

TEST_F(Watched, ALevelThatDidNotStartLoadsOnceItsFileIsThere) {
    const fs::path level = file("game.umg");
    fs::rename(level, file("kept.umg"));
    game.start();
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    TForm2* failed = &game.form();
    EXPECT_FALSE(failed->world().game_running);
    platform.run_frames(20);  // no frame, but the files are still looked at
    fs::rename(file("kept.umg"), level);
    ASSERT_TRUE(loaded_again(failed));
    EXPECT_TRUE(game.form().world().game_running);
    const int swaps = platform.swaps;
    platform.run_frames(3);
    EXPECT_EQ(platform.swaps, swaps + 3);
}

}  // namespace umo
