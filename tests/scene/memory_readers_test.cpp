// Each reader taking a path has a form that reads the file's bytes from
// memory; both must give the same result and the same messages.
#include <gtest/gtest.h>

#include "core/binary_reader.h"
#include "core/file_io.h"
#include "core/text.h"
#include "scene/game_file.h"
#include "scene_fixtures.h"
#include "support/error_of.h"
#include "writers/level_writers.h"

namespace umo {
namespace {

std::vector<uint8_t> bytes_of(const std::string& s) {
    // The iterators cannot convert to uint8_t, so the braces pick the range constructor and copy
    // the characters, without a terminating zero.
    return {s.begin(), s.end()};
}

using test::error_of;

TEST(MemoryReaders, GameFileFromMemoryMatchesTheFileAndNamesTheSource) {
    test::TempDir dir;
    Random random(1);
    const std::vector<uint8_t> bytes = write_game_file(test::small_level(random));
    test::write_file(dir.file("game.umg"), bytes);
    // Equal seeds give both reads the same random sequence, so anything drawn while loading cannot
    // make the results differ.
    Random r1(7), r2(7);
    const GameFile from_file = read_game_file(dir.file("game.umg"), r1);
    BinaryReader in(bytes, "level\\game.umg");
    const GameFile from_memory = read_game_file(in, r2);
    // Writing both levels out again compares all stored fields at once. Matching the original
    // bytes as well rules out that both readers lose the same data.
    EXPECT_EQ(write_game_file(from_memory), write_game_file(from_file));
    EXPECT_EQ(write_game_file(from_memory), bytes);
    EXPECT_EQ(in.remaining(), 0u);

    // After the clear colour and the count, 100 - 28 = 72 bytes remain, too few for two objects.
    // The failure is therefore reported at the count, byte 24, under the name given to the
    // BinaryReader.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 100);
    BinaryReader short_in(cut, "level\\game.umg");
    EXPECT_EQ(error_of([&] { read_game_file(short_in, r2); }),
              "\"level\\game.umg\" has an impossible count 2 at byte 24 for objects.");
}

TEST(MemoryReaders, ObjectAndAnimationFilesFromMemoryMatchTheFile) {
    test::TempDir dir;
    Random random(1);
    const GameFile level = test::small_level(random);
    const TObjekt& source = *level.objekte[1];
    const std::vector<uint8_t> object_bytes = write_object_file(source);
    test::write_file(dir.file("o.umo"), object_bytes);
    TObjekt from_file(random), from_memory(random);
    from_file.load(dir.file("o.umo"));
    BinaryReader in(object_bytes, "o.umo");
    from_memory.load(in);
    EXPECT_EQ(write_object_file(from_memory), write_object_file(from_file));
    // Compares with the source too, since two equally wrong loads would still match each other.
    EXPECT_EQ(from_memory.flache, source.flache);

    const std::vector<uint8_t> anim_bytes = write_animation_file(*level.animationen[0]);
    test::write_file(dir.file("a.anim"), anim_bytes);
    TAnimation a_file(random), a_memory(random);
    a_file.load(dir.file("a.anim"));
    BinaryReader anim_in(anim_bytes, "a.anim");
    a_memory.load(anim_in);
    EXPECT_EQ(write_animation_file(a_memory), write_animation_file(a_file));
    EXPECT_EQ(a_memory.keys, level.animationen[0]->keys);
}

TEST(MemoryReaders, ObjFromMemoryMatchesTheFileAndNamesIt) {
    test::TempDir dir;
    Random random(1);
    // Mixes a CRLF line end with plain LF ones; both must be accepted.
    const std::string text = "v 1 2 3\r\nv 4.5 5 6\nv 7 8 -9\nf 1 2 3\n";
    test::write_text(dir.file("m.obj"), text);
    TObjekt from_file(random), from_memory(random);
    from_file.loadobj(dir.file("m.obj"));
    from_memory.loadobj(bytes_of(text), "m.obj");
    EXPECT_EQ(from_memory.punkte, from_file.punkte);
    EXPECT_EQ(from_memory.flache, from_file.flache);
    EXPECT_EQ(from_memory.punkte[1], (realo{4.5, 5, 6}));
    // The second argument opens no file here; it only supplies the name shown in the message.
    EXPECT_EQ(error_of([&] { from_memory.loadobj(bytes_of("v 1 x 3\n"), "in\\m.obj"); }),
              "\"x\" is not a valid floating point value (in\\m.obj).");
}

TEST(MemoryReaders, TextLinesOfBytesMatchTheFile) {
    test::TempDir dir;
    // The byte order mark is a separate literal because the e of "erste" is a hex digit and would
    // be taken into the escape. The lines must come back without the mark and without CR, with
    // each 0xE9 turned into C3 A9, the empty line kept, and the last line present although no line
    // end follows it.
    const std::string text =
        "\xEF\xBB\xBF"
        "erste\r\nzweite \xE9t\xE9\n\ndritte";
    test::write_text(dir.file("messages.txt"), text);
    const std::vector<std::string> expected = {"erste", "zweite \xC3\xA9t\xC3\xA9", "", "dritte"};
    EXPECT_EQ(text_lines(bytes_of(text)), expected);
    EXPECT_EQ(read_text_lines(dir.file("messages.txt")), expected);
}

}  // namespace
}  // namespace umo
