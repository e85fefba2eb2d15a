/*
 * Checks how a command line, with a settings file beneath it, is turned into one result holding
 * the game directory, the options, the help and version flags and a problem text. Tables of cases
 * feed parse_runtime_args the words after the program name, the program's own directory and, in
 * the settings test, a default settings path. A refusal comes back as text in problem, so the
 * tests compare exact wording. Paths that must exist are made in temporary directories, and the
 * test of the default settings path changes the process environment and puts it back.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "app/runtime_args.h"
#include "support/temp_dir.h"

namespace umo {

namespace fs = std::filesystem;

// The game directory comes from the one argument, made absolute, or is the
// program's own; anything else is a problem to show with the usage.
TEST(RuntimeArgs, TheGameDirectoryIsTheArgumentOrTheProgramsOwn) {
    const test::TempDir temp("umo-args");
    // The data directory inside level gives the "/data/.." case a real directory to step back out
    // of.
    fs::create_directories(temp.path() / "level" / "data");
    const std::string level = (temp.path() / "level").string();
    const std::string relative = fs::relative(level, fs::current_path()).string();
    // Were this path absolute, the relative case would only repeat the absolute one.
    ASSERT_FALSE(fs::path(relative).is_absolute());

    struct Case {
        std::vector<std::string> args;
        std::string game_dir;
        bool help;
        std::string problem;
    };
    // A trailing slash and a "/data/.." both come out as the plain level path. Help and problems
    // leave game_dir empty, even when a good directory stands before "-h". In the case of two
    // directories both exist, so their number is the only thing to refuse.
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
        // The first case has no words at all, so args[0] may not be read for it.
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.game_dir, c.game_dir) << what;
        EXPECT_EQ(r.help, c.help) << what;
        EXPECT_EQ(r.problem, c.problem) << what;
    }
}

// Each option read from the command line, a case per option with what it sets;
// without any, every field keeps the value of the program without options.
TEST(RuntimeArgs, EachOptionSetsItsOwnField) {
    // A width of 0 can stand for no size given, because --window itself takes nothing below 1.
    const RuntimeOptions none = parse_runtime_args({}, "/opt/umo").options;
    EXPECT_EQ(none.window_w, 0);
    EXPECT_EQ(none.display, 0);
    EXPECT_EQ(none.input.mouse_scale, 1.0);
    EXPECT_FALSE(none.input.invert_y);
    EXPECT_TRUE(none.input.binds.empty());
    EXPECT_FALSE(none.input.gamepad);
    EXPECT_FALSE(none.release_on_focus_loss);
    EXPECT_EQ(none.hud_scale, 1);
    // These two are tested for being present, not for their value: a position of 0,0,0 differs
    // from none given.
    EXPECT_FALSE(none.at || none.look);
    EXPECT_FALSE(none.watch);

    using Check = std::function<bool(const RuntimeOptions&)>;
    struct Case {
        std::vector<std::string> args;
        Check set;
    };
    // A value may follow as the next word or after "=", as the two window cases show. "keep" is
    // also the default, so its case shows only that the word is accepted.
    const Case cases[] = {
        {{"--window", "1280x720"}, [](auto& o) { return o.window_w == 1280 && o.window_h == 720; }},
        {{"--window=800x600"}, [](auto& o) { return o.window_w == 800 && o.window_h == 600; }},
        {{"--display", "1"}, [](auto& o) { return o.display == 1; }},
        {{"--mouse-scale", "0.25"}, [](auto& o) { return o.input.mouse_scale == 0.25; }},
        {{"--invert-y"}, [](auto& o) { return o.input.invert_y; }},
        {{"--gamepad"}, [](auto& o) { return o.input.gamepad; }},
        {{"--on-focus-loss", "release"}, [](auto& o) { return o.release_on_focus_loss; }},
        {{"--on-focus-loss", "keep"}, [](auto& o) { return !o.release_on_focus_loss; }},
        {{"--hud-scale", "3"}, [](auto& o) { return o.hud_scale == 3; }},
        {{"--watch"}, [](auto& o) { return o.watch; }},
        {{"--at", "-23,1.5,4"},
         [](auto& o) {
             // The leading minus belongs to the value: "-23,1.5,4" must not be taken for an
             // unknown option.
             return o.at == std::array<double, 3>{-23, 1.5, 4};
         }},
        {{"--look", "270,-10"},
         [](auto& o) {
             return o.look == std::array<double, 2>{270, -10};
         }},
        {{"--bind", "walk=Up", "--bind", "fire=Space"},
         [](auto& o) {
             // A bind pairs the action's built-in key, W for walk, with the wanted key's name,
             // kept as text. The size is tested first so that a missing entry fails the check
             // instead of being indexed.
             return o.input.binds.size() == 2 && o.input.binds[0].control == Key::W &&
                    o.input.binds[0].key == "Up" && o.input.binds[0].origin == "--bind" &&
                    o.input.binds[1].control == Key::MouseLeft && o.input.binds[1].key == "Space";
         }},
        // The later word on one action stands.
        {{"--bind", "kick=F", "--bind", "kick=Left Alt"},
         [](auto& o) {
             return o.input.binds.size() == 1 && o.input.binds[0].control == Key::E &&
                    o.input.binds[0].key == "Left Alt";
         }},
    };
    for (const Case& c : cases) {
        const RuntimeArgs r = parse_runtime_args(c.args, "/opt/umo");
        EXPECT_EQ(r.problem, "") << c.args[0];
        EXPECT_TRUE(c.set(r.options)) << c.args[0];
        // An option's value must be used up by its option; left over, it would count as a game
        // directory.
        EXPECT_EQ(r.game_dir, "/opt/umo") << c.args[0];
    }
}

// A bad value is refused with the option and what was wanted.
TEST(RuntimeArgs, BadValuesAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // The message quotes just the part at fault: "0x720" is split first, then its width 0 is
    // refused. "nan" has its own case because every ordering comparison with it is false, so a
    // test for values out of range would let it pass.
    const Case cases[] = {
        {{"--window", "1280"}, "--window: expected WxH, found \"1280\""},
        {{"--window", "0x720"}, "--window: expected a width from 1 to 16384, found \"0\""},
        {{"--display", "-1"}, "--display: expected a display number from 0 to 63, found \"-1\""},
        {{"--mouse-scale", "0"},
         "--mouse-scale: expected a number above 0 and at most 100, found \"0\""},
        {{"--mouse-scale", "nan"},
         "--mouse-scale: expected a number above 0 and at most 100, found \"nan\""},
        {{"--invert-y=maybe"}, "--invert-y: expected true or false, found \"maybe\""},
        {{"--bind", "jump=Space"},
         "--bind: expected ACTION=KEY with ACTION one of walk, back, left, right, run, sneak, "
         "fire, reload, kick, quit, found \"jump=Space\""},
        {{"--bind", "walk="}, "--bind: no KEY in \"walk=\""},
        {{"--on-focus-loss", "pause"},
         "--on-focus-loss: expected keep or release, found \"pause\""},
        {{"--hud-scale", "1.5"},
         "--hud-scale: expected a whole number from 1 to 16, found \"1.5\""},
        {{"--at", "1,2"}, "--at: expected X,Y,Z, found \"1,2\""},
        {{"--look", "0,81"}, "--look: expected a PITCH within -80..80, found \"0,81\""},
        {{"--window"}, "--window: a value is missing"},
        {{"-x"}, "unknown option -x"},
    };
    for (const Case& c : cases) {
        const RuntimeArgs r = parse_runtime_args(c.args, "/opt/umo");
        EXPECT_EQ(r.problem, c.problem) << c.args[0];
        EXPECT_EQ(r.game_dir, "") << c.args[0];
    }
}

// Settings come from the file named, or else from the default one when it
// exists; the command line wins; a bad line is refused with file and line.
TEST(RuntimeArgs, SettingsFileUnderTheCommandLine) {
    const test::TempDir temp("umo-settings");
    const std::string file = (temp.path() / "settings").string();
    // The text mixes a comment, an empty line, an indent, spaces around "=" and a carriage return
    // at the end. A bind line splits at its first "=", leaving "walk=Up" as the value.
    test::write_text(file,
                     "# mine\n\nmouse-scale = 2.5\n  invert-y=true\nbind = walk=Up\n"
                     "bind = kick = F\nhud-scale = 2\r\n");
    const RuntimeArgs from_file = parse_runtime_args({"--settings", file}, "/opt/umo");
    ASSERT_EQ(from_file.problem, "");
    EXPECT_EQ(from_file.options.input.mouse_scale, 2.5);
    EXPECT_TRUE(from_file.options.input.invert_y);
    EXPECT_EQ(from_file.options.hud_scale, 2);
    ASSERT_EQ(from_file.options.input.binds.size(), 2u);
    EXPECT_EQ(from_file.options.input.binds[0].origin, file + ":5");
    EXPECT_EQ(from_file.options.input.binds[1].key, "F");

    // The default file is read when it is there, and the command line wins.
    const RuntimeArgs both = parse_runtime_args(
        {"--mouse-scale", "0.5", "--bind", "walk=W", "--invert-y=false"}, "/opt/umo", file);
    ASSERT_EQ(both.problem, "");
    EXPECT_EQ(both.options.input.mouse_scale, 0.5);
    EXPECT_FALSE(both.options.input.invert_y);
    EXPECT_EQ(both.options.hud_scale, 2);
    ASSERT_EQ(both.options.input.binds.size(), 2u);
    EXPECT_EQ(both.options.input.binds[1].key, "W");
    EXPECT_EQ(both.options.input.binds[1].origin, "--bind");

    const std::string none = (temp.path() / "none").string();
    EXPECT_EQ(parse_runtime_args({}, "/opt/umo", none).problem, "");
    // A missing default file is normal, but one asked for by name must exist.
    EXPECT_NE(parse_runtime_args({"--settings", none}, "/opt/umo").problem, "");

    struct Case {
        std::string text, problem;
    };
    // The file is stricter than the command line: a bare "gamepad" is refused, and so are at and
    // watch.
    const Case bad[] = {
        {"window = 640x480\nfullscreen = yes\n", ":2: unknown setting fullscreen"},
        {"# a\nhud-scale = big\n", ":2: expected a whole number from 1 to 16, found \"big\""},
        {"gamepad\n", ":1: expected name = value"},
        {"gamepad = on\n", ":1: expected true or false, found \"on\""},
        {"at = 1,2,3\n", ":1: at is for the command line only"},
        {"watch = true\n", ":1: watch is for the command line only"},
    };
    for (const Case& c : bad) {
        // Each case overwrites the same file, so it must be written before the parse that reads
        // it.
        test::write_text(file, c.text);
        EXPECT_EQ(parse_runtime_args({}, "/opt/umo", file).problem, file + c.problem) << c.text;
    }
}

TEST(RuntimeArgs, DefaultSettingsFollowTheXdgRule) {
    const char* xdg = getenv("XDG_CONFIG_HOME");
    // The values are copied before the first setenv, which may invalidate what getenv returned.
    // Later xdg is only compared with null, to tell unset from empty.
    const std::string saved_xdg = xdg ? xdg : "";
    const std::string saved_home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_CONFIG_HOME", "/etc/ann", 1);
    EXPECT_EQ(default_settings_path(), "/etc/ann/umo-runtime/settings");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(default_settings_path(), "/home/ann/.config/umo-runtime/settings");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(default_settings_path(), "/home/ann/.config/umo-runtime/settings");
    setenv("HOME", saved_home.c_str(), 1);
    // If the variable was unset at the start, the unsetenv above has already restored that.
    if (xdg) setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
}

// --version is answered before the game directory is looked at, so that it
// works wherever the program is and whatever follows it.
TEST(RuntimeArgs, VersionIsAskedForBeforeTheGameDirectory) {
    // In the second case "/none" comes first, and would be reported as a missing directory if
    // paths were checked before all words were seen.
    const std::vector<std::string> cases[] = {{"--version"}, {"/none", "--version"}};
    for (const auto& args : cases) {
        const RuntimeArgs r = parse_runtime_args(args, "/opt/umo");
        EXPECT_TRUE(r.version) << args[0];
        EXPECT_EQ(r.problem, "") << args[0];
    }
}

}  // namespace umo
