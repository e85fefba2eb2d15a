/*
 * Checks the demo command as a generator: repeated runs give identical bytes, the written level
 * equals the one built in memory, and files looked up by a fixed name or by a path stored in the
 * level exist. The repeat test makes two directories of its own and the usage test calls the tool
 * directly; the others read the shared demo.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands/commands.h"
#include "core/file_io.h"
#include "core/paths.h"
#include "core/random.h"
#include "demo/demo_level.h"
#include "demo_dir.h"
#include "writers/level_writers.h"

namespace umo::test {
namespace {

TEST(DemoGenerator, TwoRunsWriteTheSameFilesByteForByte) {
    const FreshDemo a, b;
    const auto files = files_under(a.path());
    // The lists are compared first because the loop walks only the first one and would miss a file
    // that only the second run wrote.
    ASSERT_EQ(files, files_under(b.path()));
    for (const auto& f : files) {
        EXPECT_EQ(read_file_bytes((a.path() / f).string()),
                  read_file_bytes((b.path() / f).string()))
            << f;
    }
}

TEST(DemoGenerator, GameFileHoldsTheBuiltLevel) {
    // The level is built and serialised a second time in memory, so both steps have to be
    // deterministic for the bytes to match.
    EXPECT_EQ(read_file_bytes(demo_file("game.umg")), write_game_file(demo::build_demo_level()));
}

TEST(DemoGenerator, WritesEveryFileTheRuntimeLoadsByName) {
    std::vector<std::string> fixed = {"game.umg", "textures.ums", "messages.txt",
                                      "data/material/font.tga", "data/material/font2.umt"};
    for (const char* s : {"G_1", "G_2", "G_3", "G_4", "Z_1", "Z_2", "Z_3", "P_1"}) {
        fixed.push_back(std::string("data/sounds/") + s + ".wav");
    }
    for (int k = 1; k <= 8; ++k) fixed.push_back("data/Objekte/G_" + std::to_string(k) + ".umo");
    fixed.push_back("data/Objekte/Z_1.umo");
    for (int k = 1; k <= 4; ++k) fixed.push_back("data/Material/G_" + std::to_string(k) + ".utex");
    for (int k = 1; k <= 3; ++k) fixed.push_back("data/Material/Z_" + std::to_string(k) + ".utex");
    for (int k = 1; k <= 12; ++k)
        fixed.push_back("data/Animationen/G_" + std::to_string(k) + ".anim");
    for (int k = 1; k <= 11; ++k)
        fixed.push_back("data/Animationen/Z_" + std::to_string(k) + ".anim");
    for (const auto& f : fixed) EXPECT_TRUE(file_exists(demo_file(f))) << f;
}

TEST(DemoGenerator, EveryPathTheLevelStoresNamesAFileOfTheDirectory) {
    Random random(0);
    const GameFile g = read_game_file(demo_file("game.umg"), random);
    const std::string dir = demo_dir().string();
    for (const auto& t : g.texturen) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string& p = t->pfad(slot);
            // A slot holding "x" names no file and is skipped.
            if (p == "x") continue;
            EXPECT_NE(p.find('\\'), std::string::npos) << "stored as an editor writes it: " << p;
            // Resolving alone proves nothing, since it also returns paths of files that do not
            // exist; the result has to be looked up on disk.
            EXPECT_TRUE(file_exists(resolve_stored_path(dir, p))) << t->name << ": " << p;
        }
    }
    for (const auto& s : g.sounds)
        EXPECT_TRUE(file_exists(resolve_stored_path(dir, s.ort))) << s.ort;
}

TEST(DemoGenerator, WithoutExactlyOneDirectoryItPrintsItsUsage) {
    // One list lacks the directory and the other has one too many.
    for (const ToolArgs& args : {ToolArgs{"demo"}, ToolArgs{"demo", "a", "b"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(tool_main(args, out, err), 2);
        EXPECT_NE(err.str().find("usage: umo-tool demo DIR"), std::string::npos);
    }
}

}  // namespace
}  // namespace umo::test
