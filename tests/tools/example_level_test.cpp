#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

const fs::path kExample = fs::path(UMO_EXAMPLES_DIR) / "two-rooms";

// A walk as the runtime records one: W held from the 10th frame to the
// 400th, the clock stepping 16 and 17 ms, the mouse never moved, so the view
// stays along the start's -x.
std::string walk_record() {
    std::string text = "umo-input 1\nseed 1\nscreen 320 240\n";
    uint32_t tick = 5000;
    for (int frame = 0; frame < 420; ++frame) {
        tick += frame % 3 == 0 ? 17 : 16;
        text +=
            "frame " + std::to_string(tick) + (frame >= 10 && frame < 400 ? " W printed:W" : "");
        text += "\n";
    }
    return text;
}

double end_x(const fs::path& dir, const std::string& record) {
    const ToolResult r = tool({"timedemo", dir.string(), "--input", record, "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out)["player"][0].get<double>();
}

}  // namespace

// The README's hand-written level: its files with the game's own from new,
// built and checked without a word, and a walk from the east room along -x
// through the door, which stands across x -0.15..0.15 and opens when the
// player comes near.
TEST(ExampleLevel, TwoRoomsBuildsChecksCleanAndTheWalkPassesItsDoor) {
    TempDir tmp;
    const fs::path dir = tmp.path() / "two-rooms";
    ASSERT_EQ(tool({"new", dir.string()}).status, 0);
    fs::copy_file(kExample / "messages.txt", dir / "messages.txt",
                  fs::copy_options::overwrite_existing);
    const ToolResult built =
        tool({"build", (kExample / "level.json").string(), (dir / "game.umg").string()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.err, "");
    const ToolResult checked = tool({"check", dir.string()});
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_NE(checked.out.find("files checked, no problems\n"), std::string::npos) << checked.out;

    const std::string record = tmp.file("walk.rec");
    write_file(record, walk_record());
    EXPECT_LT(end_x(dir, record), -1.0);

    // Without its script the door stays shut and the same walk ends at it.
    edit_level(dir, [](GameFile& g) { g.skripte.at(1)->code.clear(); });
    const double x = end_x(dir, record);
    EXPECT_GT(x, 0.15 - 0.2);
    EXPECT_LT(x, 0.15 + 0.2);
}

}  // namespace umo::tooltest
