/*
 * Runs check and pack on a copy of the demo whose paths lead out of the game directory, one by
 * climbing, one from the root and one with a NUL byte inside. Check has to report each of them,
 * and pack has to fail without touching the pack already there.
 */
#include <gtest/gtest.h>

#include <string>

#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

// A level in game/ whose paths reach for outside/ beside it: a JPEG for a
// material (the pack copies those) and a sound whose path holds a NUL byte.
struct OutsideLevel {
    // Declared first because the two paths below are initialised from it.
    TempDir root;
    fs::path game = root.path() / "game";
    fs::path secret = root.path() / "outside" / "secret.jpg";

    OutsideLevel() {
        copy_demo(game);
        fs::create_directories(secret.parent_path());
        fs::copy_file(game / "data/Texturen/sky.jpg", secret);
        // The NUL is added as a counted string, since a literal would end at it; a reader that
        // stops there would see a path ending in .wav.
        const std::string nul_path =
            (root.path() / "outside" / "secret.wav").string() + std::string(1, '\0') + ".tga";
        edit_level(game, [&](GameFile& g) {
            g.texturen[0]->pfad1 = "..\\outside\\secret.jpg";
            // relative_path drops the root, so the slash is put back by hand.
            g.texturen[1]->pfad1 = "/" + secret.relative_path().string();
            g.sounds[0].ort = nul_path;
        });
    }
};

}  // namespace

TEST(OutsidePaths, CheckNamesEveryPathThatWouldLeaveTheGameDirectory) {
    OutsideLevel level;
    const ToolResult r = tool({"check", level.game.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("game.umg: warning: texturen[0] \"Hof.Gras\" pfad1 "
                         "\"..\\outside\\secret.jpg\": climbs above the game directory"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("game.umg: warning: texturen[1] \"Hof.Weg\" pfad1 \"/"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("starts at the root: it is looked up under the game directory"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("game.umg: error: sounds[0] \""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("holds a NUL byte"), std::string::npos) << r.out;
}

TEST(OutsidePaths, PackCopiesNoFileFromOutside) {
    OutsideLevel level;
    const std::vector<uint8_t> old_pack = bytes_of(level.game / "textures.ums");
    const ToolResult r = tool({"pack", level.game.string()});
    EXPECT_EQ(r.status, 1) << r.err;
    // The picture does exist in outside/, so "missing" shows that the search never reached it.
    EXPECT_NE(r.err.find("missing, needed by texturen[0] \"Hof.Gras\" pfad1"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("missing, needed by texturen[1] \"Hof.Weg\" pfad1"), std::string::npos)
        << r.err;
    EXPECT_EQ(bytes_of(level.game / "textures.ums"), old_pack);
}

}  // namespace umo::tooltest
