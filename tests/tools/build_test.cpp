/*
 * Checks dump and build against each other: a binary level, object or animation is dumped to JSON,
 * built again and compared byte for byte, and spoiled JSON must be refused with exit status 1 and
 * a message naming the place. Many tests start from full_level, an in-memory level that the level
 * writers turn into bytes; expect_round_trip then does the shared comparison. The tool helper runs
 * one command and gives back its status, output and error text. Files are written into a TempDir
 * of the test's own, and the demo is only read, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/random.h"
#include "json/json_io.h"
#include "tool_fixture.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Every section filled, with values that only survive a faithful round trip:
// non-finite numbers, a player at x = 0 (read back as -0), texts with
// characters beyond ASCII, a line colour whose fourth byte the file drops.
GameFile full_level(Random& random) {
    GameFile g;
    g.clear_color = {0.24, 0.1, 1e-300};
    // The player has to be the first object: a level without one is refused, and the tests below
    // reach it as objekte[0].
    auto player = std::make_unique<TObjekt>(random);
    player->pos = {-0.0, 1.7, 12.25, 0, 120, 0};
    player->name = "Camera";
    player->startpos = true;
    g.objekte.push_back(std::move(player));
    auto o = std::make_unique<TObjekt>(random);
    // Both ü and € exist in Windows-1252 but take several bytes in UTF-8, so this name comes back
    // right only if the text is converted in both directions.
    o->name = "Tür €5";
    o->pos = {1.5, kInf, -kInf, std::nan(""), -0.0, 1e300};
    o->punkte = {{0.1, 2, -3}, {1, 0, 0}, {0, 0, 1}};
    o->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    o->flachnormals = {{0, 1, 0}};
    // Corners count the points from 1: the numbers 1, 2 and 3 stand for the three entries of
    // punkte above.
    o->flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 0, 1000}}};
    o->texture = 1;
    o->parent = 0;
    o->sector = 3;
    o->solid = false;
    o->culling = true;
    o->boden = true;
    o->wall = true;
    g.objekte.push_back(std::move(o));
    auto l = std::make_unique<TLicht>();
    l->name = "Fackel";
    l->pos = {1, 2, 3, 0.5, -1, 0};
    l->color = {250, 128, 7, 1};
    l->sektion = 2;
    l->spot = true;
    l->enabled = true;
    g.lichter.push_back(std::move(l));
    g.main_light.name = "ambient";
    g.main_light.color = {30, 40, 50, 255};
    for (const char* name : {"Stein", "Wasser"}) {
        auto t = std::make_unique<TTexture>();
        t->name = name;
        t->pfad1 = std::string("data\\Texturen\\") + name + ".jpg";
        g.texturen.push_back(std::move(t));
    }
    g.texturen[1]->pfad2 = "data\\Texturen\\spiegel.jpg";
    g.texturen[1]->spec = true;
    g.texturen[1]->def = true;
    auto a = std::make_unique<TAnimation>(random);
    a->name = "Tor";
    // Animations refer to their object by name, so this text matches the name of objekte[1]; the
    // sound's second text below does the same.
    a->objekt = "Tür €5";
    a->art = 2;
    a->pos = {{1, 2, 3, 4, 5, 6}, {0.5, 0, 0, 0, 90, 0}};
    a->color = {{1, 2, 3, 4}};
    a->keys = {1500, 0};
    a->fade = {1, 0};
    a->punkte = {{{1, 1, 1}}, {{2, 2, 2}}};
    a->fnormals = {{{0, 0, 1}}};
    a->active = true;
    a->always = true;
    g.animationen.push_back(std::move(a));
    auto s = std::make_unique<TSkript>();
    // Two instructions of five integers each. The second has a negative operand, so a reader that
    // lost the sign would show up in the round trip.
    s->code = {{101, 66, 0, 0, 0}, {531, 1, -100, 7, 9}};
    g.skripte.push_back(std::move(s));
    g.sounds.push_back({"data\\sounds\\Glocke.wav", "Tür €5"});
    auto f = std::make_unique<TFogger>(random);
    f->pos = {4, 5, 6};
    f->color = {1, 2, 3, 4};
    f->fogcol = {5, 6, 7, 8};
    f->start = 3;
    f->ende = 30;
    g.foggers.push_back(std::move(f));
    auto line = std::make_unique<TLine>();
    line->punkte = {{0, 0, 0}, {1, 2, 3}};
    line->lines = {{0, 1}};
    line->color = {9, 8, 7, 0};
    line->dicke = 3;
    g.lines.push_back(std::move(line));
    return g;
}

// build of dump gives the same bytes, which dump to the same JSON.
void expect_round_trip(const fs::path& file, const std::string& ext) {
    // An ASSERT in here leaves only this helper, so a calling test goes on to its next file after
    // a failure.
    TempDir tmp;
    const ToolResult dumped = tool({"dump", file.string()});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    // An empty error text matters because dump reports there the bytes it skips. With skipped
    // bytes the comparison below could not be expected to hold.
    EXPECT_EQ(dumped.err, "") << "nothing left out of " << file;
    const std::string json = tmp.file("f.json");
    write_file(json, dumped.out);
    // The kind of file build makes must agree with the ending of its output name, so the caller
    // passes the original's ending without the dot.
    const std::string rebuilt = tmp.file("f." + ext);
    const ToolResult built = tool({"build", json, rebuilt});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(bytes_of(rebuilt), bytes_of(file)) << file;
    // Dumping the rebuilt file as well gives a readable difference when the byte comparison fails.
    EXPECT_EQ(tool({"dump", rebuilt}).out, dumped.out) << file;
}

}  // namespace

TEST(Build, WriterMadeFilesComeBackByteForByte) {
    TempDir tmp;
    Random random(1);
    write_file(tmp.file("level.umg"), write_game_file(full_level(random)));
    expect_round_trip(tmp.file("level.umg"), "umg");

    // A single object and a single animation also have file formats of their own. The object taken
    // is number 1, the one with points, normals and a face; the player has none of these.
    const GameFile g = full_level(random);
    write_file(tmp.file("tri.umo"), write_object_file(*g.objekte[1]));
    expect_round_trip(tmp.file("tri.umo"), "umo");
    write_file(tmp.file("tor.anim"), write_animation_file(*g.animationen[0]));
    expect_round_trip(tmp.file("tor.anim"), "anim");
}

TEST(Build, KeepsTheSignOfZeroAndTheNonFiniteValues) {
    TempDir tmp;
    Random random(1);
    write_file(tmp.file("level.umg"), write_game_file(full_level(random)));
    const std::string out = tool({"dump", tmp.file("level.umg")}).out;
    // The text is checked here because a round trip alone would also pass if dump and build agreed
    // on some other spelling. The minus sign of the player's x must be visible in the JSON.
    EXPECT_NE(out.find("\"pos\":[-0,1.7,12.25,0,120,0]"), std::string::npos) << out.substr(0, 300);
    // JSON has no numbers for infinity and NaN, so they stand as strings among the plain numbers.
    EXPECT_NE(out.find("\"pos\":[1.5,\"inf\",\"-inf\",\"nan\",-0,1e+300]"), std::string::npos);
    EXPECT_NE(out.find("\"name\":\"Tür €5\""), std::string::npos);
}

TEST(Build, TheDemoLevelAndActorsComeBackByteForByte) {
    expect_round_trip(demo_dir() / "game.umg", "umg");
    for (const char* folder : {"data/Objekte", "data/Animationen"}) {
        for (const auto& e : fs::directory_iterator(demo_dir() / folder)) {
            // The extension comes with its dot, so substr(1) turns \".umo\" into \"umo\", as the
            // helper expects.
            expect_round_trip(e.path(), e.path().extension().string().substr(1));
        }
    }
}

// A file not written the canonical way is rebuilt the canonical way: the
// same JSON, without the bytes after a text's length.
TEST(Build, ANonCanonicalFileDumpsTheSameAfterTheRebuild) {
    TempDir tmp;
    Random random(1);
    std::vector<uint8_t> bytes = write_game_file(full_level(random));
    // The player's name: after the header, the count, six doubles and the material.
    const size_t name = 3 * 8 + 4 + 6 * 8 + 4;
    // The offset comes to 24 + 4 + 48 + 4 = 80, where the length byte of \"Camera\" must be 6. The
    // check stops the test if the layout before the name ever changes, before a wrong byte is
    // altered.
    ASSERT_EQ(bytes[name], 6);
    // The six letters fill offsets 81 to 86, so this is offset 87, the first byte past the text.
    // The length byte keeps readers from taking it as part of the name.
    bytes[name + 1 + 6] = 'X';
    write_file(tmp.file("odd.umg"), bytes);
    const ToolResult dumped = tool({"dump", tmp.file("odd.umg")});
    write_file(tmp.file("odd.json"), dumped.out);
    ASSERT_EQ(tool({"build", tmp.file("odd.json"), tmp.file("new.umg")}).status, 0);
    EXPECT_EQ(tool({"dump", tmp.file("new.umg")}).out, dumped.out);
    // With the stray byte set back to zero, the array is again what the writer made, and the
    // rebuilt file must equal it.
    bytes[name + 1 + 6] = 0;
    EXPECT_EQ(bytes_of(tmp.file("new.umg")), bytes);
    // dump says what it leaves out, here the one byte and two at the end.
    bytes[name + 1 + 6] = 'X';
    bytes.insert(bytes.end(), {1, 2});
    write_file(tmp.file("odd.umg"), bytes);
    EXPECT_EQ(tool({"dump", tmp.file("odd.umg")}).err,
              tmp.file("odd.umg") +
                  ": 3 bytes the runtime does not read are left out, from offset " +
                  std::to_string(name + 7) +
                  " on (build writes its own there: zeros, or the defaults of a record)\n");
}

// NaN payloads and signs came back as the plain +NaN (the player's negated x
// and z flipped a NaN's sign on the way), and a flag byte of 2 came back as
// 0: build of dump now gives every byte the runtime reads.
TEST(Build, NanBitsAndFlagBytesComeBackExactly) {
    TempDir tmp;
    Random random(1);
    GameFile g = full_level(random);
    // Sign bit set and no payload: the one negative NaN with a short spelling, \"-nan\".
    const double minus_nan = std::bit_cast<double>(uint64_t{0xfff8000000000000});
    // The payload is 0x4000000000123 and the quiet bit is clear, so ordinary arithmetic on this
    // value may change its bits. It survives only where the eight bytes are carried over
    // untouched.
    const double payload = std::bit_cast<double>(uint64_t{0x7ff4000000000123});
    // The player's x and z are the values that get negated between file and memory, so NaNs are
    // put exactly there. The other object's NaNs cover values that take the plain way.
    g.objekte[0]->pos[0] = minus_nan;
    g.objekte[0]->pos[2] = payload;
    g.objekte[1]->pos[3] = minus_nan;
    g.objekte[1]->punkte[0].y = payload;
    // FileBool keeps the byte of the file beside its truth value. Bytes other than 0 and 1 are
    // used here because a plain bool could not give them back.
    g.objekte[1]->solid = FileBool::of_byte(2);
    g.objekte[0]->startpos = FileBool::of_byte(255);
    g.lichter[0]->spot = FileBool::of_byte(7);
    g.texturen[0]->bump = FileBool::of_byte(2);
    g.animationen[0]->pingpong = FileBool::of_byte(3);
    write_file(tmp.file("odd.umg"), write_game_file(g));
    expect_round_trip(tmp.file("odd.umg"), "umg");
    const std::string out = tool({"dump", tmp.file("odd.umg")}).out;
    // A NaN that neither short spelling covers is written with all 16 hexadecimal digits of its
    // bits, so build can restore it exactly.
    EXPECT_NE(out.find("\"pos\":[\"-nan\",1.7,\"nan:0x7ff4000000000123\",0,120,0]"),
              std::string::npos)
        << out.substr(0, 300);
    // The bytes 2 and 255 appear as numbers, since true or false would lose them.
    EXPECT_NE(out.find("\"solid\":2,"), std::string::npos);
    EXPECT_NE(out.find("\"startpos\":255,"), std::string::npos);
    // The runtime takes only 1 for true.
    Random r2(1);
    // Reads the file directly, without the JSON, to show both sides of a flag: byte 2 counts as
    // false in use, yet the byte itself is still there to be written again.
    const GameFile back = read_game_file(tmp.file("odd.umg"), r2);
    EXPECT_FALSE(back.objekte[1]->solid);
    EXPECT_EQ(back.objekte[1]->solid.byte, 2);
}

// The JSON dump prints for an .obj file (the runtime's reading of it) builds
// the object file of that reading; a JSON of one kind given an OUT of another
// says which it is.
TEST(Build, EachKindOfJsonBuildsToItsOwnKindOfFile) {
    TempDir tmp;
    write_file(tmp.file("m.obj"), std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
    write_file(tmp.file("m.json"), tool({"dump", tmp.file("m.obj")}).out);
    ToolResult r = tool({"build", tmp.file("m.json"), tmp.file("built.umo")});
    ASSERT_EQ(r.status, 0) << r.err;
    Random random(1);
    // The expected bytes come from loading the same model directly and writing it, so build must
    // agree with that reading of the .obj file.
    TObjekt read(random);
    read.loadobj(tmp.file("m.obj"));
    EXPECT_EQ(bytes_of(tmp.file("built.umo")), write_object_file(read));

    // This JSON comes from an object file and m.json from a model. Both can only become a .umo,
    // but the messages must tell the two sources apart.
    write_file(tmp.file("o.json"), tool({"dump", tmp.file("built.umo")}).out);
    const struct {
        std::string json, out, expected;
    } cases[] = {
        {"o.json", "x.umg", "the JSON of an object file (dump of a .umo): OUT must end in .umo"},
        {"m.json", "x.anim", "the JSON of an OBJ file (dump of an .obj): OUT must end in .umo"},
    };
    for (const auto& c : cases) {
        r = tool({"build", tmp.file(c.json), tmp.file(c.out)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, tmp.file(c.json) + ": " + c.expected + "\n");
        // The kind is refused before anything is written, so no file may appear under the output
        // name.
        EXPECT_FALSE(fs::exists(tmp.file(c.out)));
    }
}

// One way to spoil a good document. The edit works on a copy of the dumped level, and what names
// the case in failure messages.
struct BadJson {
    const char* what;
    std::function<void(Json&)> edit;
    const char* expected;  // the one line names the path and what was expected
};

TEST(Build, EachBadInputGivesOneLineNamingThePath) {
    TempDir tmp;
    Random random(1);
    write_file(tmp.file("level.umg"), write_game_file(full_level(random)));
    const Json good = parse_json(tool({"dump", tmp.file("level.umg")}).out);
    // Limits are tested one step past the end: 256 for a byte, 2147483648 for a 32-bit integer
    // whose highest value is 2147483647, and 256 letters for a text of at most 255. The indexes in
    // the paths depend on the contents of full_level, so a change there can break these cases.
    const std::vector<BadJson> cases = {
        {"top level", [](Json& j) { j = Json::array({1}); },
         "the document: expected an object, found an array of 1"},
        {"missing field", [](Json& j) { j["lichter"][0].erase("sektion"); },
         "lichter[0].sektion: missing"},
        {"point", [](Json& j) { j["objekte"][1]["punkte"][2] = "x"; },
         "objekte[1].punkte[2]: expected a point [x, y, z], found the string \"x\""},
        {"coordinate", [](Json& j) { j["objekte"][1]["punkte"][0][1] = true; },
         "objekte[1].punkte[0][1]: expected a number (or \"nan\", \"-nan\", \"nan:0x\" and 16 "
         "digits, \"inf\", \"-inf\"), found true"},
        {"non-finite spelling", [](Json& j) { j["clear_color"][2] = "NaN"; },
         "clear_color[2]: expected a number"},
        {"byte", [](Json& j) { j["lichter"][0]["color"][3] = 256; },
         "lichter[0].color[3]: expected a byte (0..255), found the number 256"},
        {"colour length", [](Json& j) { j["foggers"][0]["fogcol"].erase(3); },
         "foggers[0].fogcol: expected a colour [r, g, b, a] of bytes, found an array of 3"},
        {"int32", [](Json& j) { j["objekte"][1]["texture"] = 2147483648LL; },
         "objekte[1].texture: expected a 32-bit integer"},
        {"fraction", [](Json& j) { j["skripte"][0]["code"][1][2] = 2.5; },
         "skripte[0].code[1][2]: expected a 32-bit integer, found the number 2.5"},
        {"boolean", [](Json& j) { j["objekte"][0]["visible"] = "yes"; },
         "objekte[0].visible: expected true, false or a byte (0..255), found the string \"yes\""},
        {"flag byte", [](Json& j) { j["objekte"][0]["visible"] = 256; },
         "objekte[0].visible: expected true, false or a byte (0..255), found the number 256"},
        {"unknown field", [](Json& j) { j["texturen"][0]["pfad4"] = "x"; },
         "texturen[0].pfad4: unknown field"},
        {"long text", [](Json& j) { j["texturen"][1]["pfad1"] = std::string(256, 'a'); },
         "texturen[1].pfad1: expected a text of at most 255 characters"},
        {"code page", [](Json& j) { j["sounds"][0]["parent"] = "日本"; },
         "sounds[0].parent: the character U+65E5 is not in the Windows-1252 code page"},
        {"face", [](Json& j) { j["objekte"][1]["flache"][0].erase(2); },
         "objekte[1].flache[0]: expected a face of three corners, found an array of 2"},
        {"corner",
         [](Json& j) {
             j["objekte"][1]["flache"][0][1] = Json::array({2, 0});
         },
         "objekte[1].flache[0][1]: expected a corner [point, s, t]"},
        {"instruction", [](Json& j) { j["skripte"][0]["code"][1].erase(4); },
         "skripte[0].code[1]: expected an instruction of five integers"},
        {"segment",
         [](Json& j) {
             j["lines"][0]["lines"][0] = Json::array({0, 1, 2});
         },
         "lines[0].lines[0]: expected a segment [from, to]"},
        {"six doubles", [](Json& j) { j["animationen"][0]["pos"][1].erase(5); },
         "animationen[0].pos[1]: expected an array of 6 numbers"},
        {"list", [](Json& j) { j["lichter"] = Json::object(); },
         "lichter: expected an array, found an object"},
        {"no player", [](Json& j) { j["objekte"] = Json::array(); },
         "objekte: expected at least the player object"},
    };
    for (const BadJson& c : cases) {
        // Each case starts from a fresh copy, so that one edit cannot add to the errors of the
        // next.
        Json j = good;
        c.edit(j);
        const std::string json = tmp.file("bad.json");
        write_file(json, j.dump());
        const ToolResult r = tool({"build", json, tmp.file("bad.umg")});
        EXPECT_EQ(r.status, 1) << c.what;
        // Each edit spoils a single place, so a second line would mean that one mistake is
        // reported twice or sets off further errors.
        EXPECT_EQ(line_count(r.err), 1u) << c.what << ": " << r.err;
        // Only the beginning is compared: rfind with position 0 gives 0 when the text starts with
        // the expected words. A case may therefore leave out the end of a long message, as
        // \"expected a number\" does.
        EXPECT_EQ(r.err.rfind(json + ": " + c.expected, 0), 0u) << c.what << ": " << r.err;
        // All cases share this output name, so a file left by one would make the later ones fail
        // too.
        EXPECT_FALSE(fs::exists(tmp.file("bad.umg"))) << c.what;
    }
}

// An author writing a level by hand hears of every missing field at once,
// and an object needs only its name, place and material.
TEST(Build, ListsEveryMissingFieldAtOnceAndLetsObjectsLeaveOutWhatHasADefault) {
    TempDir tmp;
    Random random(1);
    write_file(tmp.file("level.umg"), write_game_file(full_level(random)));
    Json j = parse_json(tool({"dump", tmp.file("level.umg")}).out);
    // Only the position is left. Texture and name are then reported, while the other absent fields
    // are not, since they have defaults.
    j["objekte"][0] = Json{{"pos", {1, 2, 3, 0, 0, 0}}};
    j["lichter"][0].erase("sektion");
    j["lichter"][0].erase("spot");
    // A whole section is missing here, not just a field within a record; it gets one line of its
    // own.
    j.erase("foggers");
    write_file(tmp.file("bad.json"), j.dump());
    ToolResult r = tool({"build", tmp.file("bad.json"), tmp.file("bad.umg")});
    EXPECT_EQ(r.status, 1);
    const std::string at = tmp.file("bad.json") + ": ";
    // The whole text is compared, so the order counts as well: texture comes before name, and the
    // missing section comes last. Every line repeats the path of the JSON file.
    EXPECT_EQ(r.err, at + "objekte[0].texture: missing\n" + at + "objekte[0].name: missing\n" + at +
                         "lichter[0].sektion: missing\n" + at + "lichter[0].spot: missing\n" + at +
                         "foggers: missing\n");
    EXPECT_FALSE(fs::exists(tmp.file("bad.umg")));

    // The same object with its three needed fields, and no main_light.
    Json fixed = parse_json(tool({"dump", tmp.file("level.umg")}).out);
    // Object 1 is replaced this time, so the player at index 0 stays complete.
    fixed["objekte"][1] = Json{{"name", "Wand"}, {"pos", {1, 2, 3, 0, 0, 0}}, {"texture", 1}};
    fixed.erase("main_light");
    write_file(tmp.file("good.json"), fixed.dump());
    r = tool({"build", tmp.file("good.json"), tmp.file("good.umg")});
    ASSERT_EQ(r.status, 0) << r.err;
    const GameFile g = read_game_file(tmp.file("good.umg"), random);
    // Expected values are taken from a newly made object, not written out, so the test follows
    // when a default of TObjekt changes.
    const TObjekt defaults(random);
    const TObjekt& o = *g.objekte[1];
    EXPECT_EQ(o.name, "Wand");
    EXPECT_EQ(o.texture, 1);
    EXPECT_EQ(o.parent, defaults.parent);
    EXPECT_EQ(o.visible, defaults.visible);
    EXPECT_EQ(o.light, defaults.light);
    EXPECT_EQ(o.boden, defaults.boden);
    EXPECT_TRUE(o.punkte.empty());
    // A level without main_light still builds, and the light read back has the sektion of a newly
    // made TLicht.
    EXPECT_EQ(g.main_light.sektion, TLicht{}.sektion);
}

TEST(Build, RefusesWhatIsNoJsonOrNoFileOfThatKind) {
    TempDir tmp;
    // The fault is the bracket after the last comma. On the second line the blank is column 1, the
    // 3 column 2, the comma column 3 and the bracket column 4, hence 2:4 in the message.
    write_file(tmp.file("broken.json"), std::string("{\"clear_color\": [1, 2,\n 3,]}"));
    ToolResult r = tool({"build", tmp.file("broken.json"), tmp.file("x.umg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("broken.json: 2:4: syntax error while parsing value"), std::string::npos)
        << r.err;

    // An animation's JSON is no object file.
    const ToolResult anim = tool({"dump", (demo_dir() / "data/Animationen/G_1.anim").string()});
    write_file(tmp.file("g1.json"), anim.out);
    // The JSON itself is sound, but its content is an animation while the output name asks for an
    // object.
    r = tool({"build", tmp.file("g1.json"), tmp.file("g1.umo")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("g1.json: the JSON of an animation file (dump of an .anim): OUT must "
                         "end in .anim"),
              std::string::npos)
        << r.err;

    // Here the output name is the mistake, so the message starts from that file and not from the
    // JSON.
    r = tool({"build", tmp.file("g1.json"), tmp.file("g1.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("g1.png: not a .umg, .umo or .anim file name"), std::string::npos);

    r = tool({"build", tmp.file("none.json"), tmp.file("x.anim")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("none.json"), std::string::npos);
    EXPECT_EQ(line_count(r.err), 1u);
}

}  // namespace umo::tooltest

namespace umo::tooltest {

// The demo's dump was one line of 1.9 MB, so that a slip was "line 1, column
// 1947903". Now every record is a line of its own, and a slip names it.
TEST(Build, ASlipInTheDemosDumpNamesTheLineOfItsRecord) {
    TempDir tmp;
    const std::string text = tool({"dump", (demo_dir() / "game.umg").string()}).out;
    std::vector<std::string> lines;
    // Every line of the dump ends in a newline, the last one too, so the loop stops right at the
    // end of the text and adds no empty line.
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
    }
    Random random(0);
    const GameFile g = read_game_file((demo_dir() / "game.umg").string(), random);
    // Braces, the document's fields one a line, a list's records one a line
    // between the lines of its brackets, a script one instruction a line.
    const auto list = [](size_t n) { return n == 0 ? 1 : n + 2; };
    // The 2 stands for the brackets around all scripts, so this count is for a level that has at
    // least one. A script of five instructions adds 7 lines, an empty one adds 1.
    size_t scripts = 2;
    for (const auto& s : g.skripte) scripts += s->code.empty() ? 1 : s->code.size() + 2;
    // The main light is written with its eight fields one a line between two lines of braces,
    // unlike the lights in the list, which take a line each.
    const size_t main_light = 8 + 2, clear_color = 1, max_sector = 1;
    // The leading 2 stands for the braces of the document. An added field or section changes this
    // sum, so the count has to be kept in step with the layout dump prints.
    EXPECT_EQ(lines.size(), 2 + clear_color + list(g.objekte.size()) + list(g.lichter.size()) +
                                main_light + list(g.texturen.size()) + list(g.animationen.size()) +
                                scripts + list(g.sounds.size()) + list(g.foggers.size()) +
                                list(g.lines.size()) + max_sector)
        << text.substr(0, 2000);
    const size_t at = text.find("\"name\":\"Tor\",");
    ASSERT_NE(at, std::string::npos);
    // Counting the newlines before the match gives the lines above it, and one more gives the
    // number as people count, from 1. The vector counts from 0, hence line - 1 below.
    const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    EXPECT_EQ(lines[line - 1].rfind("    {\"list\":", 0), 0u) << "one object a line";

    std::string broken = text;
    // The 13 characters searched for are replaced by 13 others, with a blank in place of the
    // colon. No newline is added or lost, so the line number worked out above still holds.
    broken.replace(at, 13, "\"name\" \"Tor\",");
    write_file(tmp.file("broken.json"), broken);
    const ToolResult r = tool({"build", tmp.file("broken.json"), tmp.file("x.umg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind(tmp.file("broken.json") + ": " + std::to_string(line) + ":", 0), 0u)
        << r.err;
}

}  // namespace umo::tooltest
