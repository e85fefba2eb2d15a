#include <gtest/gtest.h>

#include "core/random.h"
#include "tool_fixture.h"

namespace umo::tooltest {

// A level from nothing: everything the runtime reads is there, the player
// stands on ground, and a folder that holds anything is left alone.
TEST(NewLevel, WritesASmallLevelThatChecksCleanAndNeverWritesOverAFolder) {
    TempDir tmp;
    const fs::path dir = tmp.path() / "mylevel";
    ToolResult r = tool({"new", dir.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    r = tool({"check", dir.string()});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("files checked, no problems\n"), std::string::npos) << r.out;

    Random random(0);
    const GameFile g = read_game_file((dir / "game.umg").string(), random);
    EXPECT_EQ(g.lichter.size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "textures.ums"));  // the pictures load from their files

    const std::vector<uint8_t> before = bytes_of(dir / "game.umg");
    r = tool({"new", dir.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, dir.string() + ": exists and is not an empty folder\n");
    EXPECT_EQ(bytes_of(dir / "game.umg"), before);
}

}  // namespace umo::tooltest
