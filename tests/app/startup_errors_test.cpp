#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/error_report.h"
#include "app/form2.h"
#include "core/error.h"
#include "platform/fake_platform.h"
#include "support/gl_test_context.h"

namespace umo {

namespace {

std::filesystem::path fresh_dir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("umo-app-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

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
        const auto dir = fresh_dir(c.name);
        if (c.with_messages) std::ofstream(dir / "messages.txt") << "Hello\n";
        FakePlatform platform;
        TForm2 form(platform, dir.string());
        form.FormCreate();

        ASSERT_EQ(platform.message_boxes.size(), 1u);
        EXPECT_EQ(platform.message_boxes[0].caption, "Vrask");
        EXPECT_NE(platform.message_boxes[0].text.find(c.named_file), std::string::npos)
            << platform.message_boxes[0].text;
        EXPECT_FALSE(platform.has_idle_handler());
        EXPECT_FALSE(form.world().game_running);
        EXPECT_EQ(form.world().stream_state, 5);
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

}  // namespace umo
