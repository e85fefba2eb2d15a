/*
 * Checks how script instructions travel between the level file, where each is five integers, and
 * JSON, where they carry names. The usual path is named_level, then dump to get JSON, an edit to
 * that JSON, build to turn it back, and built to read the result. The helpers share fixed file
 * names in the test's temporary directory: dump leaves level.umg, build writes level.json and
 * built.umg, and each call overwrites the last. The final test does the same with the demo level.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "json/json_io.h"
#include "tool_fixture.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

// Two walls of one name, a gate, an animation and a sound, and a script that
// names each kind of record.
GameFile named_level(Random& random) {
    // The indices matter to every table below: Camera 0, Wand 1, Tor 2, Wand 3, and a nameless
    // object at 4.
    GameFile g;
    for (const char* name : {"Camera", "Wand", "Tor", "Wand", ""}) {
        auto o = std::make_unique<TObjekt>(random);
        o->name = name;
        g.objekte.push_back(std::move(o));
    }
    auto a = std::make_unique<TAnimation>(random);
    a->name = "Tor.Oeffnen";
    a->objekt = "Tor";
    g.animationen.push_back(std::move(a));
    g.sounds.push_back({"data\\sounds\\gate.wav", ""});
    auto s = std::make_unique<TSkript>();
    // The opcode comes first, its arguments after it. Later tests reach into this list by
    // position: 0 is the block, 2 the key, 4 the ground_off on Tor, 5 the sound and 6 the move_y
    // on the second Wand.
    s->code = {{1, 0, 0, 0, 0},    {102, 0, 2, 4, 0}, {101, 23, 0, 0, 0}, {559, 0, 0, 0, 0},
               {545, 2, 0, 0, 0},  {549, 0, 0, 0, 0}, {532, 3, -5, 0, 0}, {529, 6, 0, 0, 0},
               {530, 0, 0, 0, 0},  {150, 1, 2, 3, 4}, {1, 7, 0, 0, 0},    {537, 9, 0, 0, 0},
               {101, 66, 0, 0, 0}, {538, 1, 0, 0, 1}, {104, -1, 0, 0, 0}, {546, 4, 0, 0, 0}};
    g.skripte.push_back(std::move(s));
    return g;
}

// The text is kept beside the parsed form because the line layout of the dump is tested too, and
// parsing loses it.
struct Dumped {
    Json json;
    std::string text;
};

Dumped dump(const TempDir& tmp, const GameFile& g) {
    write_file(tmp.file("level.umg"), write_game_file(g));
    const ToolResult r = tool({"dump", tmp.file("level.umg")});
    EXPECT_EQ(r.status, 0) << r.err;
    return {parse_json(r.out), r.out};
}

// Hands the result back unchecked, since some tests want the build to fail.
ToolResult build(const TempDir& tmp, const Json& j) {
    write_file(tmp.file("level.json"), j.dump());
    return tool({"build", tmp.file("level.json"), tmp.file("built.umg")});
}

// Call it only after a build that succeeded: in a loop over cases, built.umg from an earlier round
// may still be there and would be read instead.
GameFile built(const TempDir& tmp) {
    Random random(0);
    return read_game_file(tmp.file("built.umg"), random);
}

}  // namespace

// Each instruction by its opcode's name, records by name and index; what no
// name shows without loss (an opcode the interpreter lacks, a value in a slot
// it does not read) stays five integers. Every one builds back.
TEST(ScriptNames, DumpNamesOpcodesAndTargetsAndBuildsBackTheSameBytes) {
    TempDir tmp;
    Random random(1);
    const Dumped d = dump(tmp, named_level(random));
    // For example {102, 0, 2, 4, 0} becomes near with Camera, Tor and distance 4. Key 23 has the
    // name W, key 66 has none and stays a number. Objects 9 and 4 and animation -1 show an index
    // alone, because they are out of the list or have an empty name. Wand appears with its index,
    // as the name fits two objects.
    const std::string expected[] = {
        R"({"op":"block"})",
        R"({"op":"near","object":{"name":"Camera","index":0},"other":{"name":"Tor","index":2},"distance":4})",
        R"({"op":"key_held","key":"W"})",
        R"({"op":"start_animation","animation":{"name":"Tor.Oeffnen","index":0}})",
        R"({"op":"ground_off","object":{"name":"Tor","index":2}})",
        R"({"op":"play_sound","sound":{"name":"data\\sounds\\gate.wav","index":0}})",
        R"({"op":"move_y","object":{"name":"Wand","index":3},"amount":-5})",
        R"({"op":"show_message","message":6})",
        R"({"op":"run_script","script":0})",
        R"([150,1,2,3,4])",
        R"([1,7,0,0,0])",
        R"({"op":"lit","object":{"index":9}})",
        R"({"op":"key_held","key":66})",
        R"([538,1,0,0,1])",
        R"({"op":"stopped","animation":{"index":-1}})",
        R"({"op":"ground_toggle","object":{"index":4}})",
    };
    std::string lines;
    for (const std::string& e : expected) lines += "      " + e + ",\n";
    // Cuts the comma and line break after the last instruction, where JSON allows no comma.
    lines.resize(lines.size() - 2);
    EXPECT_NE(d.text.find("\"code\":[\n" + lines + "\n    ]"), std::string::npos) << d.text;

    ASSERT_EQ(build(tmp, d.json).status, 0);
    EXPECT_EQ(bytes_of(tmp.file("built.umg")), bytes_of(tmp.file("level.umg")));
}

// A record named in a script is found by its name, so that a record put in
// front of it keeps the script on it; two of one name are told by the index.
TEST(ScriptNames, BuildFindsTargetsByNameOrIndex) {
    TempDir tmp;
    Random random(1);
    const Json good = dump(tmp, named_level(random)).json;
    const struct {
        const char* what;
        // May be a number, a string or an object, the three forms a target can take.
        Json target;          // given for the move_y instruction's object
        int32_t index;        // where it points after build
        const char* warning;  // what build says, if anything
    } cases[] = {
        {"index", 1, 1, ""},
        {"index only", {{"index", 2}}, 2, ""},
        {"name", "Tor", 2, ""},
        {"name only", {{"name", "Tor"}}, 2, ""},
        {"name and index of the same record", {{"name", "Wand"}, {"index", 1}}, 1, ""},
        {"name moved",
         {{"name", "Tor"}, {"index", 3}},
         2,
         "skripte[0].code[6].object: \"Tor\" is objekte[2] now, not 3 as given; the name is "
         "followed"},
        // An index outside the list is no record to compare the name with.
        {"name, index just past the end",
         {{"name", "Tor"}, {"index", 5}},
         2,
         "skripte[0].code[6].object: \"Tor\" is objekte[2] now, not 5 as given; the name is "
         "followed"},
        {"name, negative index",
         {{"name", "Tor"}, {"index", -1}},
         2,
         "skripte[0].code[6].object: \"Tor\" is objekte[2] now, not -1 as given; the name is "
         "followed"},
    };
    for (const auto& c : cases) {
        Json j = good;
        // Instruction 6 points at object 3 in the good level and no case expects 3, so an edit
        // that had no effect would show.
        j["skripte"][0]["code"][6]["object"] = c.target;
        const ToolResult r = build(tmp, j);
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_EQ(built(tmp).skripte[0]->code[6][1], c.index) << c.what;
        // An empty warning means that the error output must be empty, not merely free of this
        // message.
        const std::string warning =
            *c.warning ? tmp.file("level.json") + ": warning: " + c.warning + "\n" : "";
        EXPECT_EQ(r.err, warning) << c.what;
    }
}

TEST(ScriptNames, BuildRefusesATargetItCannotTell) {
    TempDir tmp;
    Random random(1);
    const Json good = dump(tmp, named_level(random)).json;
    const struct {
        const char* what;
        // Applied to a fresh copy of a level that builds, so the error comes from this one change.
        std::function<void(Json&)> edit;
        const char* expected;
    } cases[] = {
        {"no such name", [](Json& j) { j["skripte"][0]["code"][4]["object"] = "Tür"; },
         "skripte[0].code[4].object: no record of objekte is named \"Tür\""},
        {"two of the name",
         [](Json& j) {
             // Index 2 is Tor, so it cannot settle which Wand, 1 or 3, is meant. With a name that
             // only one record has, a wrong index gives just a warning.
             j["skripte"][0]["code"][4]["object"] = Json{{"name", "Wand"}, {"index", 2}};
         },
         "skripte[0].code[4].object: 2 records of objekte are named \"Wand\" and 2 is none of "
         "them: give the index of the one meant"},
        {"two of the name, no index",
         [](Json& j) { j["skripte"][0]["code"][4]["object"] = "Wand"; },
         "skripte[0].code[4].object: 2 records of objekte are named \"Wand\": give the index"},
        {"sound by a file no sound plays",
         [](Json& j) { j["skripte"][0]["code"][5]["sound"]["name"] = "bell.wav"; },
         "skripte[0].code[5].sound: no record of sounds is named \"bell.wav\""},
        {"unknown opcode", [](Json& j) { j["skripte"][0]["code"][0]["op"] = "jump"; },
         "skripte[0].code[0].op: expected an opcode the scripts know"},
        {"unknown key", [](Json& j) { j["skripte"][0]["code"][2]["key"] = "F"; },
         "skripte[0].code[2].key: expected a key the scripts know (A, B, C, D, E, S, W, "
         "mouse_left, mouse_right) or a number"},
        {"a field of another opcode", [](Json& j) { j["skripte"][0]["code"][4]["amount"] = 3; },
         "skripte[0].code[4].amount: unknown field"},
        {"an argument left out", [](Json& j) { j["skripte"][0]["code"][6].erase("amount"); },
         "skripte[0].code[6].amount: missing"},
        {"an empty target", [](Json& j) { j["skripte"][0]["code"][4]["object"] = Json::object(); },
         "skripte[0].code[4].object: expected an index, a name, or {\"name\": ..., \"index\": "
         "...}"},
    };
    for (const auto& c : cases) {
        Json j = good;
        c.edit(j);
        const ToolResult r = build(tmp, j);
        EXPECT_EQ(r.status, 1) << c.what;
        // rfind with position 0 tests whether the output starts with the expected text; what
        // follows is left open.
        EXPECT_EQ(r.err.rfind(tmp.file("level.json") + ": " + c.expected, 0), 0u)
            << c.what << ": " << r.err;
    }
}

// The demo's objects named by its scripts before and after an object is put
// at the front of its list: the same names, every index one further on.
TEST(ScriptNames, AnObjectInsertedInTheMiddleKeepsTheDemosScriptsOnTheirTargets) {
    TempDir tmp;
    const Json before = parse_json(tool({"dump", (demo_dir() / "game.umg").string()}).out);
    Json j = before;
    Json extra = j["objekte"][1];
    // The copy needs a name of its own: with the old one, two objects would share it and scripts
    // naming it could become ambiguous.
    extra["name"] = "Neu";
    auto& objects = j["objekte"];
    // Goes in behind object 0, which therefore keeps its index.
    objects.insert(objects.begin() + 1, extra);
    const ToolResult r = build(tmp, j);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: skripte[1].code["), std::string::npos) << r.err;

    Random random(0);
    const GameFile old_level = read_game_file((demo_dir() / "game.umg").string(), random);
    const GameFile new_level = built(tmp);
    size_t objects_named = 0;
    for (size_t s = 0; s < old_level.skripte.size(); ++s) {
        const auto& was = old_level.skripte[s]->code;
        const auto& now = new_level.skripte[s]->code;
        ASSERT_EQ(was.size(), now.size());
        for (size_t i = 0; i < was.size(); ++i) {
            const int32_t op = was[i][0];
            // Opcode 102 names objects in slots 1 and 2, opcodes 531 to 546 in slot 1 only.
            // Instructions with any other opcode must come through unchanged.
            const bool object = op == 102 || (op >= 531 && op <= 546);
            if (!object) {
                EXPECT_EQ(now[i], was[i]);
                continue;
            }
            for (size_t slot = 1; slot <= (op == 102 ? 2u : 1u); ++slot) {
                ++objects_named;
                EXPECT_EQ(new_level.objekte[static_cast<size_t>(now[i][slot])]->name,
                          old_level.objekte[static_cast<size_t>(was[i][slot])]->name);
                // The names alone would not prove that the indices moved: 0 stays 0, while for
                // example 7 has to become 8.
                EXPECT_EQ(now[i][slot], was[i][slot] == 0 ? 0 : was[i][slot] + 1);
            }
            EXPECT_EQ(now[i][0], op);
            // For 102 this slot is the second object, already compared above; for the others it is
            // a plain value that must not shift.
            if (op != 102) {
                EXPECT_EQ(now[i][2], was[i][2]);
            }
            EXPECT_EQ(now[i][3], was[i][3]);
        }
    }
    // Guards against the loop passing because it found next to nothing to compare.
    EXPECT_GT(objects_named, 10u);
}

}  // namespace umo::tooltest
