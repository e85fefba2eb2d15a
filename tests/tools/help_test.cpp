#include <gtest/gtest.h>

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
        {"wav", {"a", "b"}},
    };
    for (const Case& c : cases) {
        const ToolResult help = tool({c.command, "--help"});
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

}  // namespace umo::tooltest
