/*
 * Runs the dump and validate commands inside the test process, on small files that the level
 * writers produce from objects built in memory. two_object_level gives a level without problems;
 * the tests dump it, cut its bytes short or break its indexes one by one. Validation is checked
 * twice, by calling validate_game_file directly and through the command, whose status and output
 * lines are compared.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands/commands.h"
#include "core/random.h"
#include "support/temp_dir.h"
#include "tools/validate.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

// The status is tool_main's return value, and the two streams are kept apart so that tests can
// tell results from errors.
ToolRun tool(const ToolArgs& args) {
    std::ostringstream out, err;
    const int status = tool_main(args, out, err);
    return {status, out.str(), err.str()};
}

std::string temp_file(const std::string& name, const std::vector<uint8_t>& bytes) {
    // Static, so the folder outlives each call and the returned paths stay usable until the
    // process ends. All tests share it, so each file needs a name of its own.
    static const test::TempDir dir("umo-tool-test");
    return dir.write(name, bytes);
}

// Object 0 is left as constructed and "Tri" is object 1. Corners number their points from 1, so 1,
// 2 and 3 cover its three points.
GameFile two_object_level(Random& random) {
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    auto o = std::make_unique<TObjekt>(random);
    o->name = "Tri";
    o->punkte = {{0.1, 1e-300, -2.5}, {1, 0, 0}, {0, 0, 1}};
    o->flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 0, 1000}}};
    g.objekte.push_back(std::move(o));
    g.texturen.push_back(std::make_unique<TTexture>());
    auto s = std::make_unique<TSkript>();
    // Dump prints these two as a block and a move_x of object 1 by -100.
    s->code = {{1, 0, 0, 0, 0}, {531, 1, -100, 0, 0}};
    g.skripte.push_back(std::move(s));
    return g;
}

}  // namespace

TEST(Dump, PrintsEveryFieldOfAGameFileAsJson) {
    Random random(1);
    const std::string path = temp_file("dump.umg", write_game_file(two_object_level(random)));
    const ToolRun r = tool({"dump", path});
    EXPECT_EQ(r.status, 0) << r.err;
    // Most entries ask just for a key. The "code" entry also fixes the layout, one instruction a
    // line, and that an object is given by name and index.
    for (const char* key :
         {"\"clear_color\":", "\"objekte\":", "\"lichter\":", "\"main_light\":", "\"texturen\":",
          "\"animationen\":", "\"skripte\":", "\"sounds\":", "\"foggers\":", "\"lines\":",
          "\"max_sector\":0", "\"pfad1\":\"x\"",
          "\"code\":[\n      {\"op\":\"block\"},\n      "
          "{\"op\":\"move_x\",\"object\":{\"name\":\"Tri\",\"index\":1},\"amount\":-100}\n    ]",
          "\"name\":\"Tri\"", "\"flache\":[[[1,0,0],[2,1000,0],[3,0,1000]]]"}) {
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    }
    // Doubles read back to the same value.
    EXPECT_NE(r.out.find("[0.1,1e-300,-2.5]"), std::string::npos) << r.out.substr(0, 400);
}

TEST(Dump, ObjectAnimationAndObjFiles) {
    Random random(1);
    TObjekt o(random);
    o.punkte = {{1, 2, 3}};
    // The index is printed as it stands, though an object file by itself has no texture list.
    o.texture = 5;
    ToolRun r = tool({"dump", temp_file("o.umo", write_object_file(o))});
    EXPECT_EQ(r.status, 0);
    // The whole text is compared, so this also fixes the order of the keys, the indentation and
    // that empty lists stay on one line.
    EXPECT_EQ(r.out,
              "{\n  \"pos\":[0,0,0,0,0,0],\n  \"texture\":5,\n  \"punkte\":[\n    [1,2,3]\n  ],\n"
              "  \"normals\":[],\n  \"flachnormals\":[],\n  \"flache\":[]\n}\n");

    TAnimation a(random);
    a.keys = {100, 0};
    a.color = {{1, 2, 3, 4}};
    r = tool({"dump", temp_file("a.anim", write_animation_file(a))});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"keys\":[100,0]"), std::string::npos);
    EXPECT_NE(r.out.find("\"color\":[\n    [1,2,3,4]\n  ]"), std::string::npos) << r.out;

    // The face gives no texture coordinates, so each corner comes out with 500 and 5000; point
    // numbers keep counting from 1.
    const std::string obj = "v 0.5 0.25 0.125\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    r = tool({"dump", temp_file("m.obj", std::vector<uint8_t>(obj.begin(), obj.end()))});
    EXPECT_EQ(r.out,
              "{\n  \"punkte\":[\n    [0.5,0.25,0.125],\n    [1,0,0],\n    [0,1,0]\n  ],\n"
              "  \"flache\":[\n    [[1,500,5000],[2,500,5000],[3,500,5000]]\n  ]\n}\n");
}

TEST(Dump, ABadFileGivesOneLineNamingItAndStatusOne) {
    Random random(1);
    auto bytes = write_game_file(two_object_level(random));
    bytes.resize(100);
    const std::string path = temp_file("short.umg", bytes);
    const ToolRun r = tool({"dump", path});
    EXPECT_EQ(r.status, 1);
    // The failure must leave standard output empty, so that nobody takes half a dump for a whole
    // one.
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("short.umg"), std::string::npos);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST(Validate, ListsEveryIndexThatPointsNowhere) {
    Random random(1);
    GameFile g = two_object_level(random);
    // The level starts without problems, so every line found later comes from the changes below.
    EXPECT_TRUE(validate_game_file(g, nullptr).empty());

    g.objekte[1]->texture = 3;
    g.objekte[1]->parent = 9;
    // The object has three points, so 4 is the first number past the end.
    g.objekte[1]->flache[0][2].point = 4;
    // This becomes object 2 with parent 3, and the next becomes object 3 with parent 2: both
    // indexes exist, but following the parents never ends.
    auto cyclic = std::make_unique<TObjekt>(random);
    cyclic->parent = 3;
    g.objekte.push_back(std::move(cyclic));
    auto cyclic2 = std::make_unique<TObjekt>(random);
    cyclic2->parent = 2;
    g.objekte.push_back(std::move(cyclic2));
    auto line = std::make_unique<TLine>();
    line->lines = {{0, 1}};
    g.lines.push_back(std::move(line));
    g.skripte[0]->code.push_back({559, 0, 0, 0, 0});   // no animations
    g.skripte[0]->code.push_back({530, 4, 0, 0, 0});   // one script
    g.skripte[0]->code.push_back({102, 1, 7, 2, 0});   // second object missing
    g.skripte[0]->code.push_back({549, 0, 0, 0, 0});   // no sounds
    g.skripte[0]->code.push_back({529, 3, 0, 0, 0});   // two messages
    g.skripte[0]->code.push_back({101, 99, 0, 0, 0});  // a key, not an index

    const std::vector<std::string> messages = {"one", "two"};
    const auto lines = validate_game_file(g, &messages);
    // Joined into one text, both to search in and to show on failure.
    const std::string all = [&] {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }();
    // The count catches what the search cannot: a line too many, such as one for the key 99 of
    // opcode 101.
    EXPECT_EQ(lines.size(), 11u) << all;
    for (const char* what :
         {"texture 3", "parent 9", "point 4", "leads back to itself", "end 1", "opcode 559",
          "opcode 530", "second object 7", "opcode 549", "message 3"}) {
        EXPECT_NE(all.find(what), std::string::npos) << what << "\n" << all;
    }
    // A null list turns the message check off, which drops just the line for message 3: 11 - 1 =
    // 10.
    EXPECT_EQ(validate_game_file(g, nullptr).size(), 10u);  // messages unchecked

    // The writer stores the broken indexes as they are, so the command below meets them again.
    const std::string path = temp_file("bad.umg", write_game_file(g));
    // A level without a problem says so: it printed nothing at all.
    const std::string good = temp_file("good.umg", write_game_file(two_object_level(random)));
    // One message is enough, since the good level's script shows none.
    const std::string messages_file =
        temp_file("messages.txt", std::vector<uint8_t>{'o', 'n', 'e', '\n'});
    const ToolRun fine = tool({"validate", good});
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out, good +
                            ": no problems: every index points at a record (messages unchecked: "
                            "give messages.txt)\n");
    const ToolRun with_messages = tool({"validate", good, messages_file});
    EXPECT_EQ(with_messages.status, 0);
    EXPECT_EQ(with_messages.out, good +
                                     ": no problems: every index points at a record, every "
                                     "message at a line of " +
                                     messages_file + "\n");
    const ToolRun r = tool({"validate", path});
    EXPECT_EQ(r.status, 1);
    // Problems go to standard output, one a line with no summary. Without a messages file there
    // are 10, as with the null list above.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10);
}

}  // namespace umo
