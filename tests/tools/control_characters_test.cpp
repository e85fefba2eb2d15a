#include <gtest/gtest.h>

#include <string>

#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

// Bytes a terminal would act on: controls other than the line ends, DEL, and
// the C1 controls as UTF-8.
bool holds_terminal_controls(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7f) return true;
        if (c == 0xc2 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A material named to recolour the terminal, and a missing image whose path
// sets the terminal's title, reached check's and pack's lines as they were.
TEST(ControlCharacters, CheckAndPackEscapeThemAsDumpDoes) {
    TempDir dir;
    copy_demo(dir.path());
    fs::remove(dir.path() / "textures.ums");  // so that check reads the images
    edit_level(dir.path(), [](GameFile& g) {
        g.texturen[0]->name = "Gras\x1b[31mRED";
        g.texturen[1]->pfad1 = "data\\x\x1b]0;TITLE\x07\xc2\x9d\x7f.jpg";
    });
    const ToolResult check = tool({"check", dir.path().string()});
    const ToolResult pack = tool({"pack", dir.path().string()});
    for (const ToolResult* r : {&check, &pack}) {
        const std::string all = r->out + r->err;
        EXPECT_EQ(r->status, 1) << all;
        EXPECT_FALSE(holds_terminal_controls(all)) << all;
        EXPECT_NE(all.find("x\\u001b]0;TITLE\\u0007\\u009d\\u007f.jpg"), std::string::npos) << all;
    }
    const ToolResult dump = tool({"dump", (dir.path() / "game.umg").string()});
    EXPECT_NE(dump.out.find("Gras\\u001b[31mRED"), std::string::npos);
    EXPECT_NE(pack.out.find("Gras\\u001b[31mRED"), std::string::npos) << pack.out;
}

}  // namespace umo::tooltest
