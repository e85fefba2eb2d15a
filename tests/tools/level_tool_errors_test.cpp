/*
 * Drives the timedemo and shot commands in this process with command lines and input files that
 * are wrong in one way, and checks status, message and silence on the normal output. The input
 * files and directories are made first in the scratch directory, and a table pairs the arguments
 * with the status and a part of the message. A second test holds the help text to the options it
 * has to mention.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/level_tools.h"

namespace umo {

namespace {

using test::run_tool;
using test::scratch_dir;

// The stream is a temporary, so the file is flushed and closed before the path is returned. A
// directory within the name has to exist already, as no_level does for its messages.txt.
std::string written(const std::string& name, const std::string& text) {
    const std::string path = scratch_dir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(LevelToolErrors, EachSaysWhatIsWrongAndFails) {
    const std::string demo = test::demo_game_dir();
    const std::string empty = scratch_dir() + "/empty";
    std::filesystem::create_directories(empty);
    const std::string no_level = scratch_dir() + "/no_level";
    std::filesystem::create_directories(no_level);
    written("no_level/messages.txt", "A message\n");
    const std::string missing = scratch_dir() + "/nowhere";
    const std::string bad_record =
        written("bad.rec", "umo-input 1\nseed 1\nscreen 64 48\nframe 10 W\nframe soon\n");
    // The last line stops at "fr" without a newline. It must be reported as cut off, not as an
    // unknown word.
    const std::string cut =
        written("cut.rec", "umo-input 1\nseed 1\nscreen 64 48\nframe 1000 W\nfr");
    // A complete head without frames. It serves twice: alone it fails with 1 for holding no
    // frames, and together with --size it fails with 2.
    const std::string frameless = written("frameless.rec", "umo-input 1\nseed 1\nscreen 64 48\n");
    const std::string out = scratch_dir() + "/out.png";
    struct Case {
        ToolArgs args;
        int status;
        std::string says;
    };
    // In this table status 2 stands for a command line of the wrong shape: missing arguments, an
    // unknown option, an option without its value, or two that exclude each other. Status 1 stands
    // for a value, directory or file that cannot be used.
    const Case cases[] = {
        {{"timedemo"}, 2, "usage: umo-tool timedemo GAME_DIR"},
        {{"timedemo", demo, "--fast"}, 2, "unknown option --fast"},
        {{"timedemo", demo, "--frames"}, 2, "--frames wants a value"},
        {{"timedemo", missing}, 1, missing + ": no such directory"},
        {{"timedemo", empty, "--size", "64x48"}, 1, "does not start: Cannot open file \"" + empty},
        {{"timedemo", no_level, "--size", "64x48"}, 1, no_level + "/game.umg"},
        {{"timedemo", demo, "--frames", "0"}, 1, "--frames wants a whole number from 1 to 1000000"},
        // These printed "vector::reserve" and "std::bad_alloc".
        {{"timedemo", demo, "--frames", "9223372036854775807"},
         1,
         "--frames wants a whole number from 1 to 1000000, found \"9223372036854775807\""},
        {{"timedemo", demo, "--frames", "4000000000"}, 1, "from 1 to 1000000"},
        // The record's screen size is part of its input: another size gave another run.
        {{"timedemo", demo, "--input", frameless, "--size", "64x48"},
         2,
         "umo-tool timedemo: --size cannot go with --input"},
        {{"timedemo", demo, "--input", cut}, 1, cut + ":5: the line is cut off"},
        {{"timedemo", demo, "--size", "640"}, 1, "--size wants WIDTHxHEIGHT"},
        {{"timedemo", demo, "--input", missing + ".rec"}, 1, missing + ".rec"},
        {{"timedemo", demo, "--input", bad_record}, 1, bad_record + ":5: expected a tick"},
        {{"timedemo", demo, "--input", frameless}, 1, frameless + ": the record holds no frames"},
        {{"shot", demo}, 2, "usage: umo-tool shot GAME_DIR OUT.png"},
        {{"shot", missing, out}, 1, missing + ": no such directory"},
        {{"shot", demo, out, "--at", "1,2"}, 1, "--at wants X,Y,Z, found \"1,2\""},
        {{"shot", demo, out, "--at", "1,2,nan"}, 1, "--at wants X,Y,Z"},
        {{"shot", demo, out, "--look", "30,95"}, 1, "PITCH within -80..80, found 30,95"},
        {{"shot", demo, out, "--size", "0x10"}, 1, "--size wants WIDTHxHEIGHT"},
        {{"shot", demo, missing + "/shot.png", "--size", "32x24"}, 1, missing + "/shot.png"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so the joined arguments identify a failing one.
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const test::ToolRun r = run_tool(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The shot cases that were given this path all fail, so one look after the loop covers them.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(LevelToolErrors, HelpDescribesEveryOption) {
    const struct {
        const char* command;
        std::vector<std::string> options;
    } commands[] = {
        {"timedemo", {"--frames", "--size", "--input", "--json", "UMO_RECORD"}},
        {"shot", {"--at", "--look", "--size", "--frames"}},
    };
    for (const auto& c : commands) {
        const test::ToolRun r = run_tool({c.command, "--help"});
        EXPECT_EQ(r.status, 0);
        // rfind with position 0 matches at the start only, so the help has to begin with the usage
        // line.
        EXPECT_EQ(r.out.rfind(std::string("usage: umo-tool ") + c.command, 0), 0u) << r.out;
        for (const std::string& o : c.options) {
            EXPECT_NE(r.out.find(o), std::string::npos) << c.command << " " << o;
        }
    }
}

}  // namespace umo
