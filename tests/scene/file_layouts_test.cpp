// The three file kinds written byte by byte as an editor lays them out, with
// no help from the project's record tables or writers, and read back through
// the runtime's readers. Every field holds a value no other field holds
// (flags too: a flag keeps its stored byte), so reading two fields in each
// other's place, or a field of the wrong size, fails here.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_reader.h"
#include "core/random.h"
#include "scene/animation.h"
#include "scene/game_file.h"
#include "scene/objekt.h"

namespace umo {
namespace {

// Little-endian bytes, field by field.
struct Bytes {
    // Grows only at its end, so the order of the calls below is the order of the fields in the
    // file.
    std::vector<uint8_t> data;

    void byte(uint8_t v) { data.push_back(v); }
    // The cast to unsigned keeps the bit pattern of a negative number, and the shifts put the low
    // byte first whatever the byte order of the machine: 1234 is 0x04D2 and is written as D2 04 00
    // 00.
    void i32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    void f64(double v) {
        // The double goes out as its raw 64 bits, so it must read back bit for bit and the tests
        // can compare without a tolerance.
        const auto u = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    // A length byte, the characters, then filler up to 256 bytes that a
    // reader must ignore.
    void text(const std::string& s) {
        // The field takes 256 bytes whatever the text: "Stone" gives the byte 5, five characters
        // and 250 fillers. The length has to fit one byte, so s may hold at most 255 characters.
        byte(static_cast<uint8_t>(s.size()));
        for (const char c : s) byte(static_cast<uint8_t>(c));
        // The filler is a printable character and not zero, so a reader that runs past the length,
        // or that looks for a terminator, ends up with '#' in the text.
        for (size_t i = s.size() + 1; i < 256; ++i) byte('#');
    }
    // Writes no count; where the format has one, the caller writes it first.
    void points(std::initializer_list<realo> ps) {
        for (const realo& p : ps) {
            f64(p.x);
            f64(p.y);
            f64(p.z);
        }
    }
};

// Compares the stored byte and not its truth value: with 31 and 32 in two neighbouring flags both
// are true, and only the byte shows that they were swapped.
void expect_flag(const FileBool& f, uint8_t byte, const char* what) {
    EXPECT_EQ(f.byte, byte) << what;
}

// The mesh block of an object record and of an object file, its values all
// offset by base: two points, three point normals, one face normal, two faces.
void write_mesh(Bytes& b, double base) {
    // The counts of the first three lists are 2, 3 and 1, so a reader that takes the lists in
    // another order gets lengths that do not match.
    b.i32(2);
    b.points(
        {{base + 0.125, base + 0.25, base + 0.375}, {base + 1.125, base + 1.25, base + 1.375}});
    b.i32(3);
    b.points({{base + 10.5, base + 11.5, base + 12.5},
              {base + 13.5, base + 14.5, base + 15.5},
              {base + 16.5, base + 17.5, base + 18.5}});
    b.i32(1);
    b.points({{base + 20.75, base + 21.75, base + 22.75}});
    // The face count is followed by one corner count for each face, and only then by the corners
    // of all faces.
    b.i32(2);
    b.i32(3);  // corner counts, read and dropped
    b.i32(3);
    for (int f = 0; f < 2; ++f) {
        for (int c = 0; c < 3; ++c) {
            // The first number alternates between the two points of the mesh: 1, 2, 1 for face 0
            // and 2, 1, 2 for face 1.
            b.i32(1 + (f + c) % 2);
            // The other two numbers are unique to their corner and place: face 0 corner 0 has 11
            // and 57, face 1 corner 2 has 511 and 557.
            b.i32(100 * (3 * f + c) + 11);
            b.i32(100 * (3 * f + c) + 57);
        }
    }
}

// Takes the same base as write_mesh and builds the expected values again. The fractions are
// multiples of 1/8, which a double holds exactly, so equality is strict.
void expect_mesh(const TObjekt& o, double base) {
    EXPECT_EQ(o.punkte, (std::vector<realo>{{base + 0.125, base + 0.25, base + 0.375},
                                            {base + 1.125, base + 1.25, base + 1.375}}));
    EXPECT_EQ(o.normals, (std::vector<realo>{{base + 10.5, base + 11.5, base + 12.5},
                                             {base + 13.5, base + 14.5, base + 15.5},
                                             {base + 16.5, base + 17.5, base + 18.5}}));
    EXPECT_EQ(o.flachnormals, (std::vector<realo>{{base + 20.75, base + 21.75, base + 22.75}}));
    // Guards the indexing below. A failed ASSERT returns from this helper only, and the calling
    // test goes on with its next check.
    ASSERT_EQ(o.flache.size(), 2u);
    for (int f = 0; f < 2; ++f) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(o.flache[f][c],
                      (Corner{1 + (f + c) % 2, 100 * (3 * f + c) + 11, 100 * (3 * f + c) + 57}))
                << "face " << f << " corner " << c;
        }
    }
}

// Frame lists of an animation: frame i of list base holds sizes[i] points.
void write_frames(Bytes& b, double base, std::initializer_list<int> sizes) {
    // The list starts with its number of frames, and each frame then carries its own number of
    // points.
    b.i32(static_cast<int32_t>(sizes.size()));
    int frame = 0;
    for (const int m : sizes) {
        b.i32(m);
        for (int k = 0; k < m; ++k) {
            // Frames lie 100 apart, so a point tells which frame it belongs to: base 1000, frame
            // 1, point 5 gives 1105, 1105.25 and 1105.5.
            b.points({{base + frame * 100 + k, base + frame * 100 + k + 0.25,
                       base + frame * 100 + k + 0.5}});
        }
        ++frame;
    }
}

void expect_frames(const std::vector<std::vector<realo>>& frames, double base,
                   std::initializer_list<int> sizes, const char* what) {
    // Both size checks come before the indexing they protect, and what names the list in a
    // failure, since three lists share this helper.
    ASSERT_EQ(frames.size(), sizes.size()) << what;
    int frame = 0;
    for (const int m : sizes) {
        ASSERT_EQ(frames[frame].size(), static_cast<size_t>(m)) << what << " frame " << frame;
        for (int k = 0; k < m; ++k) {
            EXPECT_EQ(frames[frame][k],
                      (realo{base + frame * 100 + k, base + frame * 100 + k + 0.25,
                             base + frame * 100 + k + 0.5}))
                << what << " frame " << frame << " point " << k;
        }
        ++frame;
    }
}

// The lists an animation shares between the game file and an animation file,
// after the transform keys: colour keys, key times, easings and the frames.
// Colour keys are six bytes of which the last two are not kept.
void write_animation_lists(Bytes& b) {
    // The count is in keys and not in bytes: two keys make twelve bytes. 0xEE and 0xEF must not
    // turn up in the colours read back.
    b.i32(2);
    for (const uint8_t v : {11, 12, 13, 14, 0xEE, 0xEF, 21, 22, 23, 24, 0xEE, 0xEF}) b.byte(v);
    b.i32(3);
    b.i32(900);
    b.i32(400);
    b.i32(0);
    // The easings have a count of their own, 2 against three key times, so a reader that reused
    // the earlier count would run into the frame lists.
    b.i32(2);
    b.i32(4);
    b.i32(3);
    write_frames(b, 1000, {1, 6});  // six points: one block of five and one single
    // The second list is read into fnormals and the third into normals. The mesh block has it the
    // other way round, with the point normals before the face normals.
    write_frames(b, 2000, {2});
    write_frames(b, 3000, {3, 1, 5});
}

// Serves both file kinds, because the bytes from the colour keys onward are the same in each.
void expect_animation_lists(const TAnimation& a) {
    EXPECT_EQ(a.color, (std::vector<Color4>{{11, 12, 13, 14}, {21, 22, 23, 24}}));
    EXPECT_EQ(a.keys, (std::vector<int32_t>{900, 400, 0}));
    EXPECT_EQ(a.fade, (std::vector<int32_t>{4, 3}));
    expect_frames(a.punkte, 1000, {1, 6}, "punkte");
    expect_frames(a.fnormals, 2000, {2}, "fnormals");
    expect_frames(a.normals, 3000, {3, 1, 5}, "normals");
}

// Twelve different values, six to a key. The game file and the animation file store the same keys
// with different spacing, so both tests can expect this one table.
const std::vector<std::array<double, 6>> kTransformKeys = {{1.5, 2.5, 3.5, 4.5, 5.5, 6.5},
                                                           {7.25, 8.25, 9.25, 10.25, 11.25, 12.25}};

// Derives a whole record from base and flag_base. With base 100 the position runs from 100.5 to
// 105.5, the texture is 107, the parent 109 and the name "Object100". The flags take eight bytes
// in a row from flag_base; the callers start at 2 and 12, so no flag is 0 or 1 and a reader that
// reduces a flag to a bool fails.
void write_object_record(Bytes& b, double base, int32_t sector, uint8_t flag_base) {
    for (int i = 0; i < 6; ++i) b.f64(base + i + 0.5);
    b.i32(static_cast<int32_t>(base) + 7);  // texture
    b.text("Object" + std::to_string(static_cast<int>(base)));
    b.i32(sector);
    b.byte(flag_base + 0);                  // visible
    b.byte(flag_base + 1);                  // boden
    b.byte(flag_base + 2);                  // solid
    b.i32(static_cast<int32_t>(base) + 9);  // parent
    b.byte(flag_base + 3);                  // culling
    b.byte(flag_base + 4);                  // light
    b.byte(flag_base + 5);                  // wall
    b.byte(flag_base + 6);                  // listed
    b.byte(flag_base + 7);                  // startpos
    write_mesh(b, base);
}

void expect_object_record(const TObjekt& o, double base, int32_t sector, uint8_t flag_base,
                          bool player) {
    // The player's x and z are negated on reading while y and the three angles stay as stored:
    // base 100 gives -100.5, 101.5 and -102.5. The mesh is not mirrored, so expect_mesh needs no
    // sign.
    const double sign = player ? -1 : 1;
    EXPECT_EQ(o.pos, (std::array<double, 6>{sign * (base + 0.5), base + 1.5, sign * (base + 2.5),
                                            base + 3.5, base + 4.5, base + 5.5}));
    EXPECT_EQ(o.texture, static_cast<int32_t>(base) + 7);
    EXPECT_EQ(o.name, "Object" + std::to_string(static_cast<int>(base)));
    EXPECT_EQ(o.sector, sector);
    expect_flag(o.visible, flag_base + 0, "visible");
    expect_flag(o.boden, flag_base + 1, "boden");
    expect_flag(o.solid, flag_base + 2, "solid");
    EXPECT_EQ(o.parent, static_cast<int32_t>(base) + 9);
    expect_flag(o.culling, flag_base + 3, "culling");
    expect_flag(o.light, flag_base + 4, "light");
    expect_flag(o.wall, flag_base + 5, "wall");
    expect_flag(o.listed, flag_base + 6, "listed");
    expect_flag(o.startpos, flag_base + 7, "startpos");
    expect_mesh(o, base);
}

// Light 1 gets the numbers 11, 12 and 13, the flags 22 and 23, positions from 10.125 and colour
// bytes 44 to 47. Light 2 gets 21 to 23, 24 and 25, 20.125 and 48 to 51, so the two records share
// no flag or colour byte.
void write_light(Bytes& b, int n) {
    b.text("Light" + std::to_string(n));
    b.i32(10 * n + 1);                         // sektion
    b.i32(10 * n + 2);                         // cutoff
    b.i32(10 * n + 3);                         // winkel
    b.byte(static_cast<uint8_t>(20 + 2 * n));  // spot
    b.byte(static_cast<uint8_t>(21 + 2 * n));  // enabled
    for (int i = 0; i < 6; ++i) b.f64(n * 10 + i + 0.125);
    for (int i = 0; i < 4; ++i) b.byte(static_cast<uint8_t>(40 + 4 * n + i));
}

void expect_light(const TLicht& l, int n) {
    EXPECT_EQ(l.name, "Light" + std::to_string(n));
    EXPECT_EQ(l.sektion, 10 * n + 1);
    EXPECT_EQ(l.cutoff, 10 * n + 2);
    EXPECT_EQ(l.winkel, 10 * n + 3);
    expect_flag(l.spot, static_cast<uint8_t>(20 + 2 * n), "spot");
    expect_flag(l.enabled, static_cast<uint8_t>(21 + 2 * n), "enabled");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.pos[i], n * 10 + i + 0.125) << "pos " << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.color[i], 40 + 4 * n + i) << "color " << i;
}

// A step of 8 per record leaves room for both colours: volume 1 has 68 to 71 and 72 to 75, volume
// 2 starts at 76. Taking one colour for the other therefore shows.
void write_fog(Bytes& b, int n) {
    b.i32(100 * n + 1);  // start
    b.i32(100 * n + 2);  // ende
    for (int i = 0; i < 3; ++i) b.f64(n * 10 + i + 0.625);
    for (int i = 0; i < 4; ++i) b.byte(static_cast<uint8_t>(60 + 8 * n + i));  // color
    for (int i = 0; i < 4; ++i) b.byte(static_cast<uint8_t>(64 + 8 * n + i));  // fogcol
}

void expect_fog(const TFogger& f, int n) {
    EXPECT_EQ(f.start, 100 * n + 1);
    EXPECT_EQ(f.ende, 100 * n + 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.pos[i], n * 10 + i + 0.625) << "pos " << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.color[i], 60 + 8 * n + i) << "color " << i;
        EXPECT_EQ(f.fogcol[i], 64 + 8 * n + i) << "fogcol " << i;
    }
}

// Builds the sections in the order the reader takes them, each list led by its count. Nothing in
// the file marks where a section starts, so one byte too many or too few shifts all that follows.
std::vector<uint8_t> game_file_bytes() {
    Bytes b;
    b.f64(0.125);
    b.f64(0.25);
    b.f64(0.375);

    b.i32(2);
    write_object_record(b, 100, 4, 2);
    write_object_record(b, 200, 6, 12);

    b.i32(1);  // one light, then the record of main_light
    write_light(b, 1);
    write_light(b, 2);

    // A material record has its three flags first and its texts after them, unlike the light and
    // the object, which have their name before the flags.
    b.i32(1);
    b.byte(31);  // bump
    b.byte(32);  // spec
    b.byte(33);  // def
    b.text("Stone");
    b.text("a\\one.jpg");
    b.text("b\\two.jpg");
    b.text("c\\three.tga");

    b.i32(1);
    b.text("Swing");
    b.text("Door");
    b.i32(2);     // art
    b.i32(1234);  // frame
    b.i32(5678);  // startframe
    b.i32(9012);  // endframe
    b.byte(41);   // active
    b.byte(42);   // pingpong
    b.byte(43);   // always
    b.i32(static_cast<int32_t>(kTransformKeys.size()));
    // In the game file each value of a key fills 24 bytes, 8 for the double and 16 that are
    // skipped, so a key takes 144 bytes. The animation file has the doubles back to back.
    for (const auto& key : kTransformKeys) {
        for (const double v : key) {
            b.f64(v);
            for (int i = 0; i < 16; ++i) b.byte(0xA5);  // the unused rest of the group
        }
    }
    write_animation_lists(b);

    // One script of two instructions; each instruction is five numbers, so ten follow.
    b.i32(1);
    b.i32(2);
    for (int32_t v = 501; v <= 510; ++v) b.i32(v);

    b.i32(1);
    b.text("snd\\bell.wav");
    b.text("Tower");

    b.i32(2);  // two fog volumes, then one record that is dropped
    write_fog(b, 1);
    write_fog(b, 2);
    write_fog(b, 3);

    b.i32(1);
    b.i32(7);  // dicke
    b.i32(2);
    b.points({{1.5, 2.5, 3.5}, {4.5, 5.5, 6.5}});
    // Two segments, each a pair of point indices counted from 0: first 0 to 1, then 1 to 0.
    b.i32(2);
    b.i32(0);
    b.i32(1);
    b.i32(1);
    b.i32(0);
    // A line set stores three colour bytes and no fourth; the last part of its Color4 is expected
    // to be 0.
    b.byte(71);
    b.byte(72);
    b.byte(73);
    return b.data;
}

TEST(FileLayouts, GameFileFieldByField) {
    const std::vector<uint8_t> bytes = game_file_bytes();
    BinaryReader in(bytes, "game.umg");
    Random random(3);
    const GameFile g = read_game_file(in, random);
    // Nothing may be left over, which also shows that the bytes without a field, such as the
    // dropped fog record and the last filler, were consumed.
    EXPECT_EQ(in.remaining(), 0u);

    EXPECT_EQ(g.clear_color, (std::array<double, 3>{0.125, 0.25, 0.375}));

    ASSERT_EQ(g.objekte.size(), 2u);
    // Only the first object of a game file is the player, so only it is expected with its signs
    // turned.
    expect_object_record(*g.objekte[0], 100, 4, 2, true);
    expect_object_record(*g.objekte[1], 200, 6, 12, false);
    // The highest sector among the two objects, which have 4 and 6.
    EXPECT_EQ(g.max_sector, 6);

    // The count in the file is 1 although two light records follow; the second must land in
    // main_light and not in the list.
    ASSERT_EQ(g.lichter.size(), 1u);
    expect_light(*g.lichter[0], 1);
    expect_light(g.main_light, 2);

    ASSERT_EQ(g.texturen.size(), 1u);
    const TTexture& t = *g.texturen[0];
    expect_flag(t.bump, 31, "bump");
    expect_flag(t.spec, 32, "spec");
    expect_flag(t.def, 33, "def");
    EXPECT_EQ(t.name, "Stone");
    EXPECT_EQ(t.pfad1, "a\\one.jpg");
    EXPECT_EQ(t.pfad2, "b\\two.jpg");
    EXPECT_EQ(t.pfad3, "c\\three.tga");

    ASSERT_EQ(g.animationen.size(), 1u);
    const TAnimation& a = *g.animationen[0];
    EXPECT_EQ(a.name, "Swing");
    EXPECT_EQ(a.objekt, "Door");
    EXPECT_EQ(a.art, 2);
    EXPECT_EQ(a.frame, 1234);
    EXPECT_EQ(a.startframe, 5678);
    EXPECT_EQ(a.endframe, 9012);
    expect_flag(a.active, 41, "active");
    expect_flag(a.pingpong, 42, "pingpong");
    expect_flag(a.always, 43, "always");
    EXPECT_EQ(a.pos, kTransformKeys);
    expect_animation_lists(a);

    ASSERT_EQ(g.skripte.size(), 1u);
    EXPECT_EQ(g.skripte[0]->code,
              (std::vector<Instruction>{{501, 502, 503, 504, 505}, {506, 507, 508, 509, 510}}));

    ASSERT_EQ(g.sounds.size(), 1u);
    EXPECT_EQ(g.sounds[0].ort, "snd\\bell.wav");
    EXPECT_EQ(g.sounds[0].parent, "Tower");

    // Volume 3 was written after the counted two and must not appear here.
    ASSERT_EQ(g.foggers.size(), 2u);
    expect_fog(*g.foggers[0], 1);
    expect_fog(*g.foggers[1], 2);

    ASSERT_EQ(g.lines.size(), 1u);
    const TLine& l = *g.lines[0];
    EXPECT_EQ(l.dicke, 7);
    EXPECT_EQ(l.punkte, (std::vector<realo>{{1.5, 2.5, 3.5}, {4.5, 5.5, 6.5}}));
    EXPECT_EQ(l.lines, (std::vector<std::array<int32_t, 2>>{{0, 1}, {1, 0}}));
    EXPECT_EQ(l.color, (Color4{71, 72, 73, 0}));
}

// An object file holds just the position, the texture and the mesh. Name and parent are set before
// the load to show that it leaves fields outside the file as they were.
TEST(FileLayouts, ObjectFileFieldByField) {
    Bytes b;
    for (int i = 0; i < 6; ++i) b.f64(300 + i + 0.5);
    b.i32(307);
    write_mesh(b, 300);
    BinaryReader in(b.data, "part.umo");
    Random random(3);
    TObjekt o(random);
    o.name = "Kept";
    o.parent = 4;
    o.load(in);
    EXPECT_EQ(in.remaining(), 0u);

    // The signs stay as stored: the turn of x and z belongs to the player of a game file and not
    // to TObjekt::load.
    EXPECT_EQ(o.pos, (std::array<double, 6>{300.5, 301.5, 302.5, 303.5, 304.5, 305.5}));
    EXPECT_EQ(o.texture, 307);
    expect_mesh(o, 300);
    EXPECT_EQ(o.name, "Kept");
    EXPECT_EQ(o.parent, 4);
}

// An animation file begins at art and has no name, no target and no active flag, so those three
// are set beforehand and must outlive the load.
TEST(FileLayouts, AnimationFileFieldByField) {
    Bytes b;
    b.i32(2);     // art
    b.i32(1234);  // frame
    b.i32(5678);  // startframe
    b.i32(9012);  // endframe
    b.byte(42);   // pingpong
    b.byte(43);   // always
    b.i32(static_cast<int32_t>(kTransformKeys.size()));
    for (const auto& key : kTransformKeys) {
        // No filler after a value here, so a key is 48 bytes; a loader that used the game file's
        // spacing would run out of step at the second value.
        for (const double v : key) b.f64(v);
    }
    write_animation_lists(b);
    BinaryReader in(b.data, "walk.anim");
    Random random(3);
    TAnimation a(random);
    a.name = "Kept";
    a.objekt = "Target";
    a.active = true;
    a.load(in);
    EXPECT_EQ(in.remaining(), 0u);

    EXPECT_EQ(a.art, 2);
    EXPECT_EQ(a.frame, 1234);
    EXPECT_EQ(a.startframe, 5678);
    EXPECT_EQ(a.endframe, 9012);
    expect_flag(a.pingpong, 42, "pingpong");
    expect_flag(a.always, 43, "always");
    EXPECT_EQ(a.pos, kTransformKeys);
    expect_animation_lists(a);
    EXPECT_EQ(a.name, "Kept");
    EXPECT_EQ(a.objekt, "Target");
    EXPECT_TRUE(a.active);
}

}  // namespace
}  // namespace umo
