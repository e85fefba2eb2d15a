#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "app/form2.h"
#include "app/mouse_look.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/objekt.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/wav_writer.h"

namespace umo {

namespace {

// The demo level in a directory of its own, so that a test may spoil a file.
struct DemoGame {
    DemoGame() : dir("umo-app-outcomes") {
        demo::write_demo_level(dir.path().string());
        write_demo_actors(dir.path().string());
    }
    test::TempDir dir;
};

}  // namespace

// The first mouse move after start-up turns to the view of a 1920 x 1080
// screen on every screen: yaw 270, pitch 0, the player looking along -x.
TEST(StartView, IsTheSameOnEveryScreenSize) {
    const DemoGame game;
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1440}, {1366, 767}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        test::GlTestContext gl(64, 64);
        FakePlatform platform(w, h);
        TForm2 form(platform, game.dir.path().string());
        form.FormCreate();
        ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
        const CursorPos centre = platform.cursor_pos();
        EXPECT_EQ(centre.x, w / 2);
        EXPECT_EQ(centre.y, h / 2);
        platform.move_mouse(centre.x, centre.y);
        EXPECT_EQ(form.mouse_look()->yaw, 270.0f);
        EXPECT_EQ(form.mouse_look()->pitch, 0.0f);
        EXPECT_EQ(form.world().objekte[0]->pos[4], -270.0);
        EXPECT_EQ(form.world().objekte[0]->pos[3], 0.0);
        // From then on six pixels are one degree, as everywhere.
        platform.move_mouse(centre.x + 30, centre.y - 12);
        EXPECT_FLOAT_EQ(form.mouse_look()->yaw, 275.0f);
        EXPECT_FLOAT_EQ(form.mouse_look()->pitch, -2.0f);
    }
}

// Asked for, the player starts at a place and view of its own: the first
// mouse move keeps the view, the mouse scale and the HUD's scale reach their
// subsystems, and the physics keeps the player where it was put, on the
// demo's courtyard ground.
TEST(StartView, OptionsPutThePlayerWhereAsked) {
    const DemoGame game;
    test::GlTestContext gl(64, 64);
    FakePlatform platform(1280, 720);
    RuntimeOptions options;
    options.at = std::array<double, 3>{12.5, 1.0, 3.25};
    options.look = std::array<double, 2>{30.0, -12.0};
    options.input.mouse_scale = 0.5;
    options.hud_scale = 3;
    TForm2 form(platform, game.dir.path().string(), options);
    form.FormCreate();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    const TObjekt& player = *form.world().objekte[0];
    EXPECT_EQ(player.pos[0], 12.5);
    EXPECT_EQ(player.pos[2], 3.25);
    EXPECT_EQ(player.pos[4], -30.0);
    EXPECT_EQ(player.pos[3], 12.0);
    EXPECT_EQ(form.orender()->hud_scale, 3);
    platform.move_mouse(640, 360);
    EXPECT_EQ(form.mouse_look()->yaw, 30.0f);
    EXPECT_EQ(form.mouse_look()->pitch, -12.0f);
    platform.move_mouse(640 + 24, 360);
    EXPECT_EQ(form.mouse_look()->yaw, 32.0f);
    platform.run_frames(5);
    EXPECT_EQ(player.pos[0], 12.5);
    EXPECT_EQ(player.pos[2], 3.25);
}

// A sound whose file has no "fmt " chunk, or a short one, gets the WAV
// box and stays silent; start-up goes on to the end.
TEST(StartupOutcomes, ASoundWithoutAFormatOnlyShowsItsBox) {
    const std::vector<uint8_t> cases[] = {
        write_riff_wave({{"data", {1, 2, 3, 4}, {}}}),
        write_riff_wave({{"fmt ", {1, 0, 1, 0}, {}}, {"data", {1, 2, 3, 4}, {}}}),
    };
    for (const auto& wav : cases) {
        const DemoGame game;
        game.dir.write("data/sounds/bell.wav", wav);
        test::GlTestContext gl(64, 64);
        FakePlatform platform(64, 64);
        TForm2 form(platform, game.dir.path().string());
        form.FormCreate();
        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_EQ(platform.message_boxes[0].caption, "WAV File Error");
        EXPECT_NE(platform.message_boxes[0].text.find("bell.wav"), std::string::npos);
        EXPECT_TRUE(form.world().game_running);
        EXPECT_EQ(form.stream_state(), StreamState::idle);
        EXPECT_NE(form.orender()->font2_tex, 0u);
    }
}

// A sound file that is not there still ends start-up with the error report.
TEST(StartupOutcomes, AMissingSoundStillEndsStartup) {
    const DemoGame game;
    std::filesystem::remove(game.dir.path() / "data/sounds/bell.wav");
    test::GlTestContext gl(64, 64);
    FakePlatform platform(64, 64);
    TForm2 form(platform, game.dir.path().string());
    form.FormCreate();
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].caption, "Vrask");
    EXPECT_NE(platform.message_boxes[0].text.find("bell.wav"), std::string::npos);
    EXPECT_FALSE(form.world().game_running);
}

// After a failed start-up the report's text also reaches the terminal, and
// Escape ends the program while the loading screen stands; no frame runs.
TEST(StartupOutcomes, AfterAFailedStartupTheTerminalHearsOfItAndEscapeEnds) {
    const test::TempDir dir("umo-app-no-game");
    test::write_text(dir.file("messages.txt"), "Hello\n");
    test::GlTestContext gl(64, 64);
    FakePlatform platform(64, 64);
    TForm2 form(platform, dir.path().string());
    testing::internal::CaptureStderr();
    form.FormCreate();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(said, "Vrask: " + platform.message_boxes[0].text + "\n");
    EXPECT_NE(said.find("game.umg"), std::string::npos);

    const int swaps = platform.swaps;
    platform.post_message();
    platform.run_frames(3);
    EXPECT_FALSE(platform.terminating());
    EXPECT_TRUE(platform.last_done);  // waits for the next message
    EXPECT_EQ(platform.swaps, swaps);
    EXPECT_EQ(form.stream_state(), StreamState::starting);
    EXPECT_TRUE(form.loading_screen_shown());

    platform.press(Key::Escape);
    platform.post_message();
    platform.run_frames(1);
    EXPECT_TRUE(platform.terminating());
    EXPECT_EQ(platform.swaps, swaps);
}

}  // namespace umo
