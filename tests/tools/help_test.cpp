#include <gtest/gtest.h>

#include "core/version.h"
#include "tool_fixture.h"

namespace umo::tooltest {

// --help prints the usage on standard output and succeeds; arguments that do
// not fit print it on standard error with status 2.
TEST(Help, EveryNewCommandExplainsItself) {
    struct Case {
        const char* command;
        ToolArgs wrong;
    };
    const Case cases[] = {
        {"build", {"only-one.json"}}, {"pack", {}}, {"import-obj", {"a.obj", "b.umo", "c"}},
        {"check", {"a", "b"}},        {"dump", {}}, {"validate", {}},
        {"wav", {"a", "b"}},          {"demo", {}}, {"decode", {"a"}},
    };
    for (const Case& c : cases) {
        // demo --help wrote a 12 MB demo into a folder named "--help".
        const ToolResult short_help = tool({c.command, "-h"});
        EXPECT_EQ(short_help.status, 0) << c.command;
        EXPECT_FALSE(fs::exists("--help") || fs::exists("-h")) << c.command;
        const ToolResult help = tool({c.command, "--help"});
        EXPECT_EQ(help.out, short_help.out) << c.command;
        EXPECT_EQ(help.status, 0) << c.command;
        EXPECT_EQ(help.out.rfind(std::string("usage: umo-tool ") + c.command, 0), 0u) << help.out;
        EXPECT_TRUE(help.err.empty()) << c.command;

        ToolArgs args = {c.command};
        args.insert(args.end(), c.wrong.begin(), c.wrong.end());
        const ToolResult wrong = tool(args);
        EXPECT_EQ(wrong.status, 2) << c.command;
        EXPECT_TRUE(wrong.out.empty()) << c.command;
        EXPECT_EQ(wrong.err, help.out) << c.command;
    }
    const ToolResult all = tool({"--help"});
    EXPECT_EQ(all.status, 0);
    for (const char* name : {"build ", "pack ", "import-obj ", "check "}) {
        EXPECT_NE(all.out.find(std::string("umo-tool ") + name), std::string::npos) << name;
    }
}

// An unknown command printed the list of commands without a word of what was
// wrong; an unknown option of a command became a file name.
TEST(Help, AnUnknownCommandOrOptionGetsOneLine) {
    const struct {
        ToolArgs args;
        std::string line;
    } cases[] = {
        {{"bulid", "a.json", "b.umg"},
         "umo-tool: unknown command \"bulid\" (umo-tool --help lists the commands)\n"},
        {{"dump", "--json", "x.umg"},
         "umo-tool dump: unknown option --json (umo-tool dump --help shows the usage)\n"},
        {{"demo", "-o"},
         "umo-tool demo: unknown option -o (umo-tool demo --help shows the usage)\n"},
    };
    for (const auto& c : cases) {
        const ToolResult r = tool(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_EQ(r.err, c.line);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists("-o"));
}

TEST(Help, VersionNamesTheToolAndItsVersion) {
    const ToolResult r = tool({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("umo-tool ") + kVersion + "\n");
    EXPECT_TRUE(r.err.empty());
}

}  // namespace umo::tooltest
