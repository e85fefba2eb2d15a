#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

namespace {

std::string readme() {
    std::ifstream in(std::string(UMO_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's entry for c in its list of commands: the line "    umo-tool
// NAME OPERANDS" and the lines indented under it.
std::string readme_entry(const std::string& readme, const Command& c) {
    const std::string head = std::string("\n    umo-tool ") + c.name + " " + c.operands;
    const size_t start = readme.find(head);
    if (start == std::string::npos) return "";
    size_t end = readme.find('\n', start + 1);
    while (end != std::string::npos && readme.compare(end, 6, "\n     ") == 0 &&
           readme.compare(end, 14, "\n    umo-tool ") != 0) {
        end = readme.find('\n', end + 1);
    }
    return readme.substr(start + 1, end - start - 1);
}

}  // namespace

// Every command reads its command line by its row of the table: timedemo took
// -h for a directory and shot printed its usage on standard error, and shot's
// --no-culling was missing from umo-tool --help.
TEST(Help, EveryCommandReadsItsOptionsByItsRow) {
    const std::string text = readme();
    ASSERT_FALSE(text.empty()) << UMO_SOURCE_DIR;
    const ToolResult all = tool({"--help"});
    for (const Command& c : tool_commands()) {
        SCOPED_TRACE(c.name);
        const ToolResult help = tool({c.name, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind(std::string("usage: umo-tool ") + c.name + " ", 0), 0u)
            << help.out;
        for (const ToolArgs& asks : {ToolArgs{c.name, "-h"}, ToolArgs{c.name, "x", "y", "-h"}}) {
            const ToolResult h = tool(asks);
            EXPECT_EQ(h.status, 0) << h.err;
            EXPECT_EQ(h.out, help.out);
        }
        EXPECT_FALSE(fs::exists("-h") || fs::exists("x") || fs::exists("y"));

        const ToolResult unknown = tool({c.name, "x", "--no-such-option", "y"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(unknown.out, "");
        EXPECT_EQ(unknown.err, std::string("umo-tool ") + c.name +
                                   ": unknown option --no-such-option (umo-tool " + c.name +
                                   " --help shows the usage)\n");

        const size_t line = all.out.find(std::string("\n  umo-tool ") + c.name + " ");
        ASSERT_NE(line, std::string::npos) << all.out;
        const std::string summary = all.out.substr(line, all.out.find('\n', line + 1) - line);
        const std::string listed = readme_entry(text, c);
        EXPECT_NE(listed, "") << "README lists no \"umo-tool " << c.name << " " << c.operands
                              << "\"";
        for (const CommandOption& o : c.options) {
            const std::string name = o.name;
            EXPECT_NE(help.out.find("[" + name), std::string::npos) << name;
            EXPECT_NE(help.out.find("\n  " + name + " "), std::string::npos) << name;
            EXPECT_NE(summary.find("[" + name), std::string::npos) << name << " in " << summary;
            EXPECT_NE(listed.find("[" + name), std::string::npos) << name << " in " << listed;
            if (!o.value) continue;
            const ToolResult bare = tool({c.name, "x", name});
            EXPECT_EQ(bare.status, 2);
            EXPECT_EQ(line_count(bare.err), 1u) << bare.err;
            EXPECT_NE(bare.err.find(name + " wants a value"), std::string::npos) << bare.err;
        }
    }
}

TEST(Help, VersionNamesTheToolAndItsVersion) {
    const ToolResult r = tool({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("umo-tool ") + kVersion + "\n");
    EXPECT_TRUE(r.err.empty());
}

}  // namespace umo::tooltest
