#include <gtest/gtest.h>

#include <filesystem>

#include "app/runtime_args.h"
#include "support/temp_dir.h"

namespace umo {

namespace fs = std::filesystem;

// The game directory comes from the one argument, made absolute, or is the
// program's own; anything else is a problem to show with the usage.
TEST(RuntimeArgs, TheGameDirectoryIsTheArgumentOrTheProgramsOwn) {
    const test::TempDir temp("umo-args");
    fs::create_directories(temp.path() / "level" / "data");
    const std::string level = (temp.path() / "level").string();
    const std::string relative = fs::relative(level, fs::current_path()).string();
    ASSERT_FALSE(fs::path(relative).is_absolute());

    struct Case {
        std::vector<std::string> args;
        std::string game_dir;
        bool help;
        std::string problem;
    };
    const Case cases[] = {
        {{}, "/opt/umo", false, ""},
        {{level}, level, false, ""},
        {{level + "/"}, level, false, ""},
        {{relative}, level, false, ""},
        {{level + "/data/.."}, level, false, ""},
        {{"--help"}, "", true, ""},
        {{level, "-h"}, "", true, ""},
        {{level + "/none"}, "", false, level + "/none: no such directory"},
        {{level + "/data", level}, "", false, "one game directory at most"},
        {{"--windowed"}, "", false, "unknown option --windowed"},
    };
    for (const Case& c : cases) {
        const RuntimeArgs r = parse_runtime_args(c.args, "/opt/umo");
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.game_dir, c.game_dir) << what;
        EXPECT_EQ(r.help, c.help) << what;
        EXPECT_EQ(r.problem, c.problem) << what;
    }
}

// --version is answered before the game directory is looked at, so that it
// works wherever the program is and whatever follows it.
TEST(RuntimeArgs, VersionIsAskedForBeforeTheGameDirectory) {
    const std::vector<std::string> cases[] = {{"--version"}, {"/none", "--version"}};
    for (const auto& args : cases) {
        const RuntimeArgs r = parse_runtime_args(args, "/opt/umo");
        EXPECT_TRUE(r.version) << args[0];
        EXPECT_EQ(r.problem, "") << args[0];
    }
}

}  // namespace umo
