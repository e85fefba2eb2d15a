#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <set>

#include "app/error_report.h"
#include "app/form2.h"
#include "core/error.h"
#include "core/random.h"
#include "platform/fake_platform.h"
#include "render/loading_screen.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

// A game file that ends inside its first object record, behind a
// background colour of its own.
void write_cut_off_game(const std::filesystem::path& file) {
    Random random(7);
    GameFile g;
    g.clear_color = {0.25, 0.5, 0.75};
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    std::vector<uint8_t> bytes = write_game_file(g);
    bytes.resize(24 + 4 + 100);
    write_bytes_file(file.string(), bytes);
}

// Distinct colours of a region of the back buffer (rows from the bottom).
size_t colours_in(const test::GlTestContext& gl, int32_t left, int32_t bottom, int32_t w,
                  int32_t h) {
    const std::vector<uint8_t> px = gl.read_pixels();
    std::set<uint32_t> seen;
    for (int32_t y = bottom; y < bottom + h; ++y) {
        for (int32_t x = left; x < left + w; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(gl.width()) +
                              static_cast<size_t>(x)) *
                             4;
            seen.insert(uint32_t{px[i]} << 16 | uint32_t{px[i + 1]} << 8 | px[i + 2]);
        }
    }
    return seen.size();
}

}  // namespace

// Whatever fails, the window is up first and its loading screen painted, with
// the label of the step reached; the error is reported over it, and after the
// box the loading screen shows again.
TEST(StartupErrors, TheLoadingScreenIsPaintedBeforeTheErrorAndStays) {
    struct Case {
        const char* name;
        bool with_messages;
        bool with_cut_off_game;
        const char* named_file;
        std::vector<std::string> painted;
    };
    const Case cases[] = {
        {"painted-no-messages", false, false, "messages.txt", {"Loading"}},
        {"painted-no-game", true, false, "game.umg", {"Loading"}},
        {"painted-cut-off-game", true, true, "game.umg", {"Loading", "...Objekte"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GlTestContext gl(480, 300);
        const test::TempDir temp(std::string("umo-app-") + c.name);
        const auto& dir = temp.path();
        if (c.with_messages) std::ofstream(dir / "messages.txt") << "Hello\n";
        if (c.with_cut_off_game) write_cut_off_game(dir / "game.umg");
        FakePlatform platform(480, 300);
        TForm2 form(platform, dir.string());
        std::vector<std::string> painted;
        int swaps_seen = 0;
        platform.on_wait = [&] {
            EXPECT_TRUE(platform.window_shown);
            if (platform.swaps > swaps_seen) painted.push_back(form.loading_label());
            swaps_seen = platform.swaps;
        };
        form.FormCreate();

        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_NE(platform.message_boxes[0].text.find(c.named_file), std::string::npos)
            << platform.message_boxes[0].text;
        EXPECT_TRUE(platform.window_shown);
        EXPECT_EQ(painted, c.painted);
        // Painted again once the box is gone.
        EXPECT_GT(platform.swaps, swaps_seen);
        EXPECT_TRUE(form.loading_screen_shown());
        // The splash picture in the middle, on black.
        const LoadingScreenLayout at = loading_screen_layout(480, 300);
        EXPECT_GT(colours_in(gl, at.image_left + 40, 300 - at.image_top - 150, 300, 100), 20u);
        EXPECT_EQ(colours_in(gl, 0, 0, 480, 10), 1u);
        EXPECT_EQ(gl.pixel(2, 2)[0], 0);
        // The file was read through before anything of it was kept.
        EXPECT_TRUE(form.world().objekte.empty());
        EXPECT_EQ(form.world().clear_color[0], 0.0);
    }
}

TEST(StartupErrors, MissingFilesAreReportedAndNoFrameRuns) {
    struct Case {
        const char* name;
        bool with_messages;
        const char* named_file;
        const char* last_label;
    };
    const Case cases[] = {
        {"no-messages", false, "messages.txt", "Loading"},
        {"no-game", true, "game.umg", "Loading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GlTestContext gl;
        const test::TempDir temp(std::string("umo-app-") + c.name);
        const auto& dir = temp.path();
        if (c.with_messages) std::ofstream(dir / "messages.txt") << "Hello\n";
        FakePlatform platform;
        TForm2 form(platform, dir.string());
        form.FormCreate();

        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_EQ(platform.message_boxes[0].caption, "Vrask");
        EXPECT_NE(platform.message_boxes[0].text.find(c.named_file), std::string::npos)
            << platform.message_boxes[0].text;
        // No frame runs: idle passes draw nothing and leave the loop waiting.
        const int swaps = platform.swaps;
        platform.run_frames(3);
        EXPECT_EQ(platform.swaps, swaps);
        EXPECT_TRUE(platform.last_done);
        EXPECT_FALSE(platform.terminating());
        EXPECT_FALSE(form.world().game_running);
        EXPECT_EQ(form.stream_state(), StreamState::starting);
        EXPECT_EQ(form.loading_label(), c.last_label);
    }
}

TEST(ErrorReport, AnErrorEndsTheStepWithOneBox) {
    FakePlatform platform;
    int reached = 0;
    const bool ok = run_reporting_errors(platform, [&] {
        ++reached;
        throw Error("broken");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].caption, "Vrask");
    EXPECT_EQ(platform.message_boxes[0].text, "broken");
    EXPECT_TRUE(run_reporting_errors(platform, [] {}));
}

// std::bad_alloc's own text is the name of a type: the box said
// "std::bad_alloc".
TEST(ErrorReport, RunningOutOfMemoryIsSaidInWords) {
    FakePlatform platform;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(run_reporting_errors(platform, [] { throw std::bad_alloc(); }));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Vrask: Out of memory.\n");
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].text, "Out of memory.");
}

}  // namespace umo
