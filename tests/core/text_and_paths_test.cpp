/*
 * Pins down how text and stored paths are translated. The text cases convert between Windows-1252,
 * UTF-8 and UTF-16 and split a file into lines. The path cases build a small directory tree in a
 * TempDir and compare the resolved names with it, since a match that ignores case needs a real
 * file to find.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "core/paths.h"
#include "core/text.h"
#include "support/temp_dir.h"

namespace umo {

TEST(Text, WindowsCodePageBecomesUtf8AndBack) {
    // 0xE4 has the same number in Unicode, but 0x80 is U+20AC and 0x9F is U+0178, so the upper
    // control range needs a table rather than a plain widening.
    EXPECT_EQ(cp1252_to_utf8("A\xE4\x80\x9F"), "A\xC3\xA4\xE2\x82\xAC\xC5\xB8");
    EXPECT_EQ(utf8_to_cp1252("A\xC3\xA4\xE2\x82\xAC"), "A\xE4\x80");
    EXPECT_EQ(utf8_to_utf16("a\xE2\x82\xAC"), (std::u16string{u'a', u'\u20AC'}));
}

// The five bytes the code page leaves undefined read as the C1 controls of
// their number and must write back as the same bytes, or a level's text
// changes when dumped and built again.
TEST(Text, EveryCodePageByteReadsBack) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(byte)), byte) << "byte " << b;
        EXPECT_FALSE(first_outside_cp1252(cp1252_to_utf8(byte))) << "byte " << b;
    }
    EXPECT_EQ(cp1252_to_utf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
    // The literal is split because a hex escape takes every hex digit after it: the c would
    // otherwise join \xA5.
    EXPECT_EQ(first_outside_cp1252("ab\xE6\x97\xA5"
                                   "c"),
              U'\u65E5');
    EXPECT_EQ(first_outside_cp1252("a\xC2\x80"), U'\u0080') << "0x80 is the euro sign";
    // 0xFF can't occur in UTF-8, so malformed input is reported as the replacement character
    // instead of passing as clean text.
    EXPECT_EQ(first_outside_cp1252("a\xFF"), U'\uFFFD');
}

TEST(Text, MessagesAreUtf8WithFallbackPerLine) {
    test::TempDir dir;
    // The byte order mark and the CR must vanish. Only the third line is invalid UTF-8, so it
    // alone is read as Windows-1252, while the second keeps its bytes. The empty line and the
    // unterminated last one both count.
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
    // Case differs from the disk in every part, yet the result carries the spelling on disk.
    EXPECT_EQ(resolve_stored_path(base, "\\DATA\\texturen\\stone.jpg"), want);
    EXPECT_EQ(resolve_stored_path(base, "C:\\Games\\Level\\data\\Texturen\\stone.jpg"), want);
    // No Stone.JPG lies directly under the base, so the answer is just the file name placed there.
    EXPECT_EQ(resolve_stored_path(base, "C:\\elsewhere\\Stone.JPG"),
              (dir.path() / "Stone.JPG").string());
    EXPECT_EQ(program_file(base, "\\game.umg"), (dir.path() / "game.umg").string());
}

// A downloaded level must not read the files beside its directory: a secret
// outside it, and one of the same name inside, tell where a path leads.
TEST(Paths, StoredPathsNeverLeaveTheGameDirectory) {
    test::TempDir root;
    const std::filesystem::path game = root.path() / "game";
    std::filesystem::create_directories(game / "outside");
    std::filesystem::create_directories(root.path() / "outside");
    test::write_text((root.path() / "outside" / "secret.tga").string(), "out");
    test::write_text((game / "outside" / "secret.tga").string(), "in");
    const std::string inside = (game / "outside" / "secret.tga").string();
    // This absolute path names an existing file, so finding it is not enough: the result has to be
    // the copy inside.
    const std::string abs_outside = (root.path() / "outside" / "secret.tga").string();
    struct Case {
        std::string stored;
        std::string want;
    };
    for (const Case& c : {
             Case{"..\\outside\\secret.tga", inside},
             Case{"outside\\..\\..\\..\\outside\\secret.tga", inside},
             Case{"C:\\..\\outside\\secret.tga", inside},
             Case{abs_outside, inside},
             Case{"\\\\server\\..\\..\\outside\\secret.tga", inside},
             Case{abs_outside + std::string(1, '\0') + ".tga", ""},
         }) {
        EXPECT_EQ(resolve_stored_path(game.string(), c.stored), c.want) << c.stored;
    }
    // Missing files stay inside too: the plain translation has no "..".
    EXPECT_EQ(resolve_stored_path(game.string(), "..\\..\\gone.tga"), (game / "gone.tga").string());
}

TEST(Paths, TheProblemOfAStoredPathIsNamed) {
    struct Case {
        std::string stored;
        std::string starts;
    };
    for (const Case& c : {
             Case{"data\\a\\..\\b.jpg", ""},
             Case{"C:\\Games\\b.jpg", ""},
             Case{"..\\b.jpg", "climbs above the game directory"},
             Case{"C:\\..\\b.jpg", "climbs above the game directory"},
             Case{"/etc/b.jpg", "starts at the root"},
             Case{std::string("a.wav") + std::string(1, '\0') + ".jpg", "holds a NUL byte"},
         }) {
        // Every string starts with "", so this check says nothing for the harmless paths; the
        // comparison of emptiness below covers them.
        EXPECT_TRUE(stored_path_problem(c.stored).starts_with(c.starts))
            << c.stored << ": " << stored_path_problem(c.stored);
        EXPECT_EQ(stored_path_problem(c.stored).empty(), c.starts.empty()) << c.stored;
    }
}

}  // namespace umo
