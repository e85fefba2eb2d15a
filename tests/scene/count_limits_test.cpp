/*
 * Checks that each list count in game, object and animation files is refused once the bytes left
 * cannot hold that many elements. Chained writers build a valid file up to one count, and a table
 * pairs each such prefix with its reader, the smallest element size and the name the error uses.
 * The tests append a count and zero bytes, then compare the reported error. Since each prefix
 * extends an earlier one, a change to the file layout must be made at the piece that writes that
 * field, and all later offsets follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/binary_reader.h"
#include "core/random.h"
#include "scene/animation.h"
#include "scene/game_file.h"
#include "scene/objekt.h"
#include "support/error_of.h"
#include "writers/binary_writer.h"

namespace umo {
namespace {

// The leading part of a file, written field by field, up to one count.
struct Prefix {
    // Open to the tests, which replace its bytes with a finished prefix before adding a count.
    BinaryWriter w;
    // Like the other writers, returns the same object, so a helper given p.i32(1) goes on writing
    // into p itself.
    Prefix& i32(int32_t v) {
        w.i32(v);
        return *this;
    }
    Prefix& f64s(int n) {
        for (int i = 0; i < n; ++i) w.f64(0);
        return *this;
    }
    Prefix& bools(int n) {
        for (int i = 0; i < n; ++i) w.boolean(false);
        return *this;
    }
    Prefix& text() {
        w.text256("");
        return *this;
    }
    Prefix& bytes(int n) {
        for (int i = 0; i < n; ++i) w.u8(0);
        return *this;
    }
    std::vector<uint8_t> data() const { return w.data(); }
};

// Game file pieces: the background colour, the player object without its
// mesh, an empty mesh, a light, an animation up to its lists, a fog volume.
Prefix game_header() {
    Prefix p;
    p.f64s(3);
    return p;
}
// 68 bytes of numbers and flags and 256 of text; with the four empty mesh counts (16) this makes
// the 340 of the objects case.
Prefix& player_fields(Prefix& p) {
    return p.f64s(6).i32(0).text().i32(0).bools(3).i32(0).bools(5);
}
// 256 + 12 + 2 + 48 + 4 = 322 bytes, the smallest size in the lights case.
Prefix& light(Prefix& p) {
    return p.text().i32(0).i32(0).i32(0).bools(2).f64s(6).bytes(4);
}
// Two texts (512), four numbers (16) and three flags make 531; seven empty list counts (28) bring
// it to the 559 of the animations case.
Prefix& animation_fields(Prefix& p) {
    return p.text().text().i32(0).i32(0).i32(0).i32(0).bools(3);
}
Prefix& fog(Prefix& p) {
    return p.i32(0).i32(0).f64s(3).bytes(8);
}

Prefix up_to_lights() {
    Prefix p = game_header();
    // One object, the player, with four empty mesh lists. The lights count therefore starts at
    // byte 24 + 4 + 340 = 368.
    player_fields(p.i32(1)).i32(0).i32(0).i32(0).i32(0);
    return p;
}
Prefix up_to_animations() {
    Prefix p = up_to_lights();
    // The light follows a count of 0: the file holds one light outside the counted list. The last
    // zero is the materials count.
    light(p.i32(0)).i32(0);
    return p;
}
Prefix up_to_scripts() {
    Prefix p = up_to_animations();
    p.i32(0);
    return p;
}
Prefix up_to_line_sets() {
    Prefix p = up_to_scripts();
    // No scripts, sounds or counted fog volumes, then one fog volume that stands outside its
    // count, as the light does.
    fog(p.i32(0).i32(0).i32(0));
    return p;
}

// A prefix followed by more count fields of the given values.
std::function<Prefix()> then(std::function<Prefix()> prefix, std::vector<int32_t> counts) {
    // The closure owns both arguments and builds a new prefix at each call, so the cases can share
    // a base such as up_to_scripts.
    return [prefix = std::move(prefix), counts = std::move(counts)] {
        Prefix p = prefix();
        for (const int32_t c : counts) p.i32(c);
        return p;
    };
}

Prefix up_to_materials() {
    Prefix p = up_to_lights();
    light(p.i32(0));
    return p;
}

enum class Reader { game, object, animation };

// What reading the bytes reports: empty when the file was read.
std::string error_of(Reader reader, const std::vector<uint8_t>& bytes) {
    BinaryReader in(bytes.data(), bytes.size(), "f");
    Random random(1);
    return test::error_of([&] {
        switch (reader) {
            case Reader::game:
                read_game_file(in, random);
                break;
            case Reader::object:
                TObjekt(random).load(in);
                break;
            case Reader::animation:
                TAnimation(random).load(in);
                break;
        }
    });
}

// The name serves twice: it must match the end of the error message word for word, and the second
// test picks its cases by it.
struct Case {
    Reader reader;
    std::function<Prefix()> prefix;  // the file up to the count
    size_t element;                  // the fewest bytes one element takes
    std::string what;
};

std::vector<Case> cases() {
    const auto game = Reader::game;
    const auto object = Reader::object;
    const auto animation = Reader::animation;
    // With lists_before = 2, points and vertex normals are written as empty, so the next count is
    // that of the face normals.
    const auto in_player = [](int lists_before) {
        return [lists_before] {
            Prefix p = game_header();
            player_fields(p.i32(1));
            for (int i = 0; i < lists_before; ++i) p.i32(0);
            return p;
        };
    };
    const auto in_animation = [](int lists_before) {
        return [lists_before] {
            Prefix p = up_to_animations();
            animation_fields(p.i32(1));
            for (int i = 0; i < lists_before; ++i) p.i32(0);
            return p;
        };
    };
    const auto in_object_file = [](int lists_before) {
        return [lists_before] {
            Prefix p;
            p.f64s(6).i32(0);
            for (int i = 0; i < lists_before; ++i) p.i32(0);
            return p;
        };
    };
    // The animation file starts with 18 bytes where the game file has 531, without the texts; the
    // order of the seven lists is the same.
    const auto in_animation_file = [](int lists_before) {
        return [lists_before] {
            Prefix p;
            p.i32(0).i32(0).i32(0).i32(0).bools(2);
            for (int i = 0; i < lists_before; ++i) p.i32(0);
            return p;
        };
    };
    // Where an element holds a list itself, its smallest size is that of an empty one: 4 for a
    // point frame or a script. Adding {1} opens one such element, and the next count is that of
    // its inner list. A line set takes 15: three 32-bit fields and three bytes of colour.
    return {
        {game, game_header, 340, "objects"},
        {game, in_player(0), 24, "points"},
        {game, in_player(1), 24, "vertex normals"},
        {game, in_player(2), 24, "face normals"},
        {game, in_player(3), 40, "faces"},
        {game, up_to_lights, 322, "lights"},
        {game, up_to_materials, 1027, "materials"},
        {game, up_to_animations, 559, "animations"},
        {game, in_animation(0), 144, "animation transform keys"},
        {game, in_animation(1), 6, "animation colour keys"},
        {game, in_animation(2), 4, "animation key times"},
        {game, in_animation(3), 4, "animation easings"},
        {game, in_animation(4), 4, "animation point frames"},
        {game, then(in_animation(4), {1}), 24, "animation point frames"},
        {game, in_animation(5), 4, "animation face-normal frames"},
        {game, in_animation(6), 4, "animation vertex-normal frames"},
        {game, up_to_scripts, 4, "scripts"},
        {game, then(up_to_scripts, {1}), 20, "script instructions"},
        {game, then(up_to_scripts, {0}), 512, "sounds"},
        {game, then(up_to_scripts, {0, 0}), 40, "fog volumes"},
        {game, up_to_line_sets, 15, "line sets"},
        {game, then(up_to_line_sets, {1, 0}), 24, "line points"},
        {game, then(up_to_line_sets, {1, 0, 0}), 8, "line segments"},
        {object, in_object_file(0), 24, "points"},
        {object, in_object_file(1), 24, "vertex normals"},
        {object, in_object_file(2), 24, "face normals"},
        {object, in_object_file(3), 40, "faces"},
        {animation, in_animation_file(0), 48, "transform keys"},
        {animation, in_animation_file(1), 6, "colour keys"},
        {animation, in_animation_file(2), 4, "key times"},
        {animation, in_animation_file(3), 4, "easings"},
        {animation, in_animation_file(4), 4, "point frames"},
        {animation, then(in_animation_file(4), {1}), 24, "point frames"},
        {animation, in_animation_file(5), 4, "face-normal frames"},
        {animation, in_animation_file(6), 4, "vertex-normal frames"},
    };
}

}  // namespace

// A count n followed by exactly n times the smallest element passes its check
// (the file reads on, or fails later for what comes after); n + 1 is refused
// before anything is read. With as many elements as an element has bytes, a
// smallest size that is one byte off in either direction shows too.
TEST(CountLimits, ACountAtTheLimitIsReadAndOneAboveIsRefused) {
    for (const Case& c : cases()) {
        const std::vector<uint8_t> prefix = c.prefix().data();
        // The error names the byte where the count starts, so this also proves that the prefix has
        // exactly the length the reader consumed.
        const size_t offset = prefix.size();
        SCOPED_TRACE(c.what + " at byte " + std::to_string(offset));
        const auto n = static_cast<int32_t>(c.element);
        const auto file = [&](int32_t count) {
            Prefix p;
            p.w.data() = prefix;
            // For 24-byte points this is 576 bytes: 24 fit and 25 would need 600. Were the reader
            // to assume 23, 25 would pass (575); were it to assume 25, 24 would be refused (600).
            p.i32(count).bytes(n * n);
            return p.data();
        };
        const std::string at_limit = error_of(c.reader, file(n));
        // Other errors are allowed here, since the file may end before the fields that follow the
        // list. The space after the number keeps 24 from matching 240.
        EXPECT_EQ(at_limit.find("impossible count " + std::to_string(n) + " "), std::string::npos)
            << at_limit;
        EXPECT_EQ(error_of(c.reader, file(n + 1)),
                  "\"f\" has an impossible count " + std::to_string(n + 1) + " at byte " +
                      std::to_string(offset) + " for " + c.what + ".");
    }
}

// The last list of each file, at its limit, reads to the end.
TEST(CountLimits, TheLastListOfAFileReadsToItsEndAtTheLimit) {
    for (const Case& c : cases()) {
        // Faces end only the object file; in a game file more follows them, hence the check of the
        // reader. The game file's own vertex-normal frames have a longer name and do not match.
        const bool last = c.what == "line segments" ||
                          (c.reader == Reader::object && c.what == "faces") ||
                          c.what == "vertex-normal frames";
        if (!last) continue;
        SCOPED_TRACE(c.what);
        Prefix p = c.prefix();
        const auto n = static_cast<int32_t>(c.element);
        if (c.what == "line segments") {
            // Eight segments of 8 bytes and the 3 that close the line set: 67 bytes, none left
            // over.
            p.i32(n).bytes(n * n + 3);  // and the colour
        } else {
            // For the frames this is 16 zero bytes, read as four frames with no normals.
            p.i32(n).bytes(n * n);
        }
        EXPECT_EQ(error_of(c.reader, p.data()), "");
    }
}

}  // namespace umo
