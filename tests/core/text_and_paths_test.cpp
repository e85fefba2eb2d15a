#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "core/paths.h"
#include "core/text.h"
#include "support/temp_dir.h"

namespace umo {

TEST(Text, WindowsCodePageBecomesUtf8AndBack) {
    EXPECT_EQ(cp1252_to_utf8("A\xE4\x80\x9F"), "A\xC3\xA4\xE2\x82\xAC\xC5\xB8");
    EXPECT_EQ(utf8_to_cp1252("A\xC3\xA4\xE2\x82\xAC"), "A\xE4\x80");
    EXPECT_EQ(utf8_to_utf16("a\xE2\x82\xAC"), (std::u16string{u'a', u'\u20AC'}));
}

TEST(Text, MessagesAreUtf8WithFallbackPerLine) {
    test::TempDir dir;
    test::write_text(dir.file("m.txt"), "\xEF\xBB\xBFHello\r\nGr\xC3\xBC\xC3\x9F\nM\xFCll\n\nlast");
    const auto lines = read_text_lines(dir.file("m.txt"));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Hello", "Gr\xC3\xBC\xC3\x9F", "M\xC3\xBCll", "", "last"}));
}

TEST(Paths, StoredPathsResolveUnderTheProgramDirectory) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data" / "Texturen");
    test::write_text(dir.file("data/Texturen/Stone.JPG"), "x");
    const std::string want = (dir.path() / "data" / "Texturen" / "Stone.JPG").string();
    const std::string base = dir.path().string();

    EXPECT_EQ(resolve_stored_path(base, "data\\Texturen\\Stone.JPG"), want);
    EXPECT_EQ(resolve_stored_path(base, "\\DATA\\texturen\\stone.jpg"), want);
    EXPECT_EQ(resolve_stored_path(base, "C:\\Games\\Level\\data\\Texturen\\stone.jpg"), want);
    EXPECT_EQ(resolve_stored_path(base, "C:\\elsewhere\\Stone.JPG"),
              (dir.path() / "Stone.JPG").string());
    EXPECT_EQ(program_file(base, "\\game.umg"), (dir.path() / "game.umg").string());
}

}  // namespace umo
