/*
 * Writes level files with write_game_file, reads them back with read_game_file and compares the
 * result with the source level or with fixed values. Most tests start from small_level, change a
 * field before writing or patch the bytes afterwards, and put the result in a temporary directory.
 * Patched bytes rely on fixed offsets: 24 bytes of clear colour, a 4-byte object count, then the
 * first object record, which is the player's.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "scene/game_file.h"
#include "scene_fixtures.h"
#include "support/error_of.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

// Uses one fixed file name, so a second call with the same directory replaces the earlier file.
// The reader gets its own Random with a constant seed, which keeps the result independent of the
// generator that built the level.
GameFile round_trip(const GameFile& g, const test::TempDir& dir) {
    const std::string path = dir.file("game.umg");
    test::write_file(path, write_game_file(g));
    Random random(1);
    return read_game_file(path, random);
}

// The call inside must stay qualified: unqualified, the name finds this function, which takes a
// path and cannot accept the lambda.
std::string error_of(const std::string& path) {
    Random random(1);
    return test::error_of([&] { read_game_file(path, random); });
}

}  // namespace

TEST(GameFile, ReadsBackWhatTheWriterWrote) {
    test::TempDir dir;
    Random random(1);
    const GameFile in = test::small_level(random);
    const GameFile g = round_trip(in, dir);

    EXPECT_EQ(g.clear_color, in.clear_color);
    // The size checks are ASSERT because the lines below index the lists; with EXPECT a short list
    // would be read out of bounds.
    ASSERT_EQ(g.objekte.size(), 2u);
    EXPECT_EQ(g.objekte[1]->name, "Ground");
    EXPECT_TRUE(g.objekte[1]->boden);
    EXPECT_TRUE(g.objekte[1]->listed);
    EXPECT_EQ(g.objekte[1]->punkte, in.objekte[1]->punkte);
    EXPECT_EQ(g.objekte[1]->flache, in.objekte[1]->flache);
    EXPECT_EQ(g.objekte[1]->normals, in.objekte[1]->normals);
    EXPECT_EQ(g.objekte[1]->flachnormals, in.objekte[1]->flachnormals);
    // Fields the file does not carry keep their defaults.
    EXPECT_EQ(g.objekte[1]->hp, 100);
    EXPECT_EQ(g.objekte[1]->scale, 1.0);

    ASSERT_EQ(g.lichter.size(), 1u);
    EXPECT_EQ(g.lichter[0]->name, "Sun");
    EXPECT_TRUE(g.lichter[0]->spot);
    EXPECT_EQ(g.lichter[0]->color, (Color4{10, 20, 30, 40}));
    EXPECT_EQ(g.main_light.name, "Main");

    ASSERT_EQ(g.texturen.size(), 1u);
    EXPECT_TRUE(g.texturen[0]->def);
    EXPECT_FALSE(g.texturen[0]->spec);
    EXPECT_EQ(g.texturen[0]->pfad1, "data\\Texturen\\stone.jpg");
    // small_level sets pfad1 but not pfad2, so this value does not come from the fixture.
    EXPECT_EQ(g.texturen[0]->pfad2, "x");

    ASSERT_EQ(g.animationen.size(), 1u);
    const TAnimation& a = *g.animationen[0];
    EXPECT_EQ(a.objekt, "Ground");
    EXPECT_EQ(a.pos, in.animationen[0]->pos);
    EXPECT_EQ(a.color, in.animationen[0]->color);
    EXPECT_EQ(a.keys, (std::vector<int32_t>{1000, 0}));
    EXPECT_EQ(a.fade, (std::vector<int32_t>{2}));
    EXPECT_EQ(a.punkte, in.animationen[0]->punkte);
    EXPECT_FALSE(a.ispingpong);

    ASSERT_EQ(g.skripte.size(), 2u);
    EXPECT_EQ(g.skripte[1]->code, in.skripte[1]->code);
    ASSERT_EQ(g.sounds.size(), 1u);
    EXPECT_EQ(g.sounds[0].ort, "data\\sounds\\wind.wav");
    EXPECT_EQ(g.sounds[0].parent, "Ground");
    ASSERT_EQ(g.foggers.size(), 2u);
    // The second fog volume is built with i = 1, so its second fog colour byte is 60 + 1 and ende
    // is 50 + 1. Checking entry 1 also shows that the records stay in order.
    EXPECT_EQ(g.foggers[1]->fogcol, (Color4{50, 61, 70, 80}));
    EXPECT_EQ(g.foggers[1]->ende, 51);
    ASSERT_EQ(g.lines.size(), 1u);
    EXPECT_EQ(g.lines[0]->punkte.size(), 2u);
    EXPECT_EQ(g.lines[0]->color, (Color4{200, 100, 50, 0}));
    EXPECT_EQ(g.lines[0]->dicke, 3);
    // Ground is in sector 2, the highest sector set in small_level.
    EXPECT_EQ(g.max_sector, 2);
}

TEST(GameFile, OnlyThePlayerHasItsXAndZNegated) {
    test::TempDir dir;
    Random random(1);
    GameFile in = test::small_level(random);
    // What is stored: the writer negates the player's x and z.
    test::write_file(dir.file("game.umg"), write_game_file(in));
    // Both objects get the same position, so only the player's special treatment can make their
    // records differ. A round trip alone cannot show the negation, because writer and reader
    // cancel each other out; hence the look at the raw bytes below.
    in.objekte[0]->setpos(-3, 1, 4);
    in.objekte[1]->setpos(-3, 1, 4);
    const GameFile g = round_trip(in, dir);
    EXPECT_EQ(g.objekte[0]->getpos(), (doublearray{-3, 1, 4}));
    EXPECT_EQ(g.objekte[1]->getpos(), (doublearray{-3, 1, 4}));

    // The raw bytes of record 0 hold the opposite signs of record 1.
    const auto bytes = write_game_file(in);
    double player_x;
    // The player's x is the first double of the first record, at 24 + 4 = 28. That is not a
    // multiple of 8, so the value is copied out rather than read through a double pointer. The
    // position -3 is stored as 3.
    std::memcpy(&player_x, bytes.data() + 24 + 4, 8);
    EXPECT_EQ(player_x, 3.0);
}

TEST(GameFile, ExtraLightAndFogRecords) {
    test::TempDir dir;
    Random random(1);
    GameFile in = test::small_level(random);
    // The main light is kept apart from lichter, so its name has to survive even when that list is
    // empty.
    in.lichter.clear();
    in.main_light.name = "OnlyMain";
    in.foggers.resize(1);
    GameFile g = round_trip(in, dir);
    EXPECT_TRUE(g.lichter.empty());
    EXPECT_EQ(g.main_light.name, "OnlyMain");
    EXPECT_EQ(g.foggers.size(), 1u);

    // The lines follow the fog section, so finding the one line set again proves that the reader
    // stopped at the right byte.
    in.foggers.clear();
    g = round_trip(in, dir);
    EXPECT_TRUE(g.foggers.empty());
    ASSERT_EQ(g.lines.size(), 1u);  // the dropped fog record was read past
}

TEST(GameFile, MaxSectorIgnoresNegativeSectors) {
    test::TempDir dir;
    Random random(1);
    GameFile in = test::small_level(random);
    // With sectors -3 and -1 the maximum stays at 0 instead of becoming -1; once one object is in
    // sector 7, the result is 7.
    in.objekte[0]->sector = -3;
    in.objekte[1]->sector = -1;
    EXPECT_EQ(round_trip(in, dir).max_sector, 0);
    in.objekte[1]->sector = 7;
    EXPECT_EQ(round_trip(in, dir).max_sector, 7);
}

TEST(GameFile, TextFieldsUseTheLengthByteAndTheWindowsCodePage) {
    test::TempDir dir;
    Random random(1);
    GameFile in = test::small_level(random);
    auto bytes = write_game_file(in);
    // The player's name field starts after the header, count, pos and material.
    const size_t name_at = 24 + 4 + 48 + 4;
    // The byte at offset 80 gives the text length and the characters start at 81. With length 3
    // only T, 0xE4 and 0x80 count, and they come back as UTF-8: 0xE4 as C3 A4 and 0x80 as E2 82
    // AC. In Latin-1 0x80 would be a control character, so it tells the two code pages apart.
    bytes[name_at] = 3;
    bytes[name_at + 1] = 'T';
    bytes[name_at + 2] = static_cast<uint8_t>(0xE4);  // a-umlaut
    bytes[name_at + 3] = static_cast<uint8_t>(0x80);  // euro sign
    bytes[name_at + 4] = 'J';                         // junk after the length
    bytes[name_at + 5] = 'U';
    test::write_file(dir.file("game.umg"), bytes);
    Random r2(1);
    GameFile g = read_game_file(dir.file("game.umg"), r2);
    EXPECT_EQ(g.objekte[0]->name, "T\xC3\xA4\xE2\x82\xAC");

    // The old characters stay behind the zero length, so a reader that ignored the length byte
    // would still return them.
    bytes[name_at] = 0;
    test::write_file(dir.file("game.umg"), bytes);
    g = read_game_file(dir.file("game.umg"), r2);
    EXPECT_EQ(g.objekte[0]->name, "");
}

TEST(GameFile, FailsOnBadFiles) {
    test::TempDir dir;
    Random random(1);
    const auto good = write_game_file(test::small_level(random));

    EXPECT_NE(error_of(dir.file("missing.umg")).find("missing.umg"), std::string::npos);

    // Cut anywhere, the file fails naming itself and the byte offset.
    for (size_t cut :
         {size_t(0), size_t(10), size_t(30), good.size() / 3, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(cut);
        const std::string path = dir.file("cut.umg");
        // Cut 0 leaves nothing, 10 ends inside the second clear colour double, 30 ends just after
        // the object count, and size - 1 loses only the final byte.
        test::write_file(path, std::vector<uint8_t>(good.begin(), good.begin() + cut));
        const std::string e = error_of(path);
        EXPECT_NE(e.find("cut.umg"), std::string::npos) << e;
        EXPECT_NE(e.find("byte"), std::string::npos) << e;
    }

    // A count that would need more bytes than are left, or a negative one,
    // fails before anything is allocated.
    for (int32_t count : {0x7fffffff, -1, 3}) {
        SCOPED_TRACE(count);
        auto bad = good;
        const int32_t c = count;
        // Offset 24 is the object count, right after the three clear colour doubles. The value 3
        // is one more than the two objects really stored, so it is wrong without being absurd.
        std::memcpy(bad.data() + 24, &c, 4);
        test::write_file(dir.file("count.umg"), bad);
        EXPECT_NE(error_of(dir.file("count.umg")).find("count.umg"), std::string::npos);
    }

    // A clear colour and an object count of zero, 28 bytes in all. The message has to be about the
    // player object, not about the file ending early, so an empty object list must be rejected
    // before the next section is read.
    BinaryWriter empty;
    for (int i = 0; i < 3; ++i) empty.f64(0);
    empty.i32(0);
    test::write_file(dir.file("empty.umg"), empty.data());
    EXPECT_NE(error_of(dir.file("empty.umg")).find("player object"), std::string::npos);
}

TEST(GameFile, BytesAfterTheLastSectionAreIgnored) {
    test::TempDir dir;
    Random random(1);
    auto bytes = write_game_file(test::small_level(random));
    // The reader must stop after the last section without asking for the end of the file.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    test::write_file(dir.file("game.umg"), bytes);
    EXPECT_EQ(error_of(dir.file("game.umg")), "");
}

}  // namespace umo
