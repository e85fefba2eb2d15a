/*
 * Checks that the build command can fill a level record's mesh from a separate file named in the
 * JSON. The tests start from the JSON of a one-object level, append records with a "mesh" field,
 * write the result into a temporary directory and run build on it. Successful builds are read back
 * with read_game_file and compared as C++ records; refused ones are judged by their single line on
 * stderr. The starting object takes index 0, so an appended record is objekte[1] or later, both in
 * the messages and in the level read back.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "json/json_io.h"
#include "tool_fixture.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

// A level of the player alone, as dump prints it.
Json player_level(const TempDir& tmp) {
    // The level is written in its binary form and printed by dump, so the tests edit JSON that
    // carries the fields dump gives and need not spell them out here.
    Random random(0);
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    // One texture, so that the material number 0 used by the appended records exists.
    g.texturen.push_back(std::make_unique<TTexture>());
    write_file(tmp.file("start.umg"), write_game_file(g));
    return parse_json(tool({"dump", tmp.file("start.umg")}).out);
}

// A quad with texture coordinates and normals, and a point the face uses.
constexpr const char* kQuadObj =
    "o quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
    "usemtl stone\nf 1/1/1 2/2/1 3/3/1 4/4/1\nl 1 2\n";

}  // namespace

// An object takes its mesh from an object file or an OBJ model in the
// JSON's folder, and its place, material, flags and scale from the JSON.
TEST(MeshObject, AnObjectTakesItsMeshFromAFileBesideTheJson) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "models");
    write_file(tmp.path() / "models/quad.obj", std::string(kQuadObj));
    Random random(0);
    TObjekt crate(random);
    crate.punkte = {{0, 0, 0}, {1, 0, -3}, {0, 2, 5}};
    crate.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    crate.flachnormals = {{0, 0, 1}};
    crate.flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 0, 1000}}};
    // The position and the material differ from those in the JSON on purpose: if build took them
    // from the object file, the checks on pos and texture below would fail.
    crate.pos = {9, 9, 9, 0, 0, 0};
    crate.texture = 7;
    write_file(tmp.path() / "crate.umo", write_object_file(crate));

    Json j = player_level(tmp);
    // A braced list of pairs that start with a string becomes a JSON object, and the list of six
    // numbers an array.
    j["objekte"].push_back({{"mesh", "crate.umo"},
                            {"name", "Kiste"},
                            {"pos", {4, 0, -2, 0, 90, 0}},
                            {"texture", 0},
                            {"scale", 0.5}});
    // This record gives no scale, so its points keep their size, and it sets several fields that
    // the first one leaves to their defaults.
    j["objekte"].push_back({{"mesh", "models/quad.obj"},
                            {"name", "Platte"},
                            {"pos", {1, 2, 3, 0, 0, 0}},
                            {"texture", 0},
                            {"boden", true},
                            {"culling", true},
                            {"listed", true},
                            {"sector", 2}});
    // The meshes are found beside the JSON, not in the working directory.
    write_file(tmp.path() / "level.json", j.dump());
    const ToolResult r = tool({"build", tmp.file("level.json"), tmp.file("game.umg")});
    ASSERT_EQ(r.status, 0) << r.err;
    // A remark about a mesh names the JSON first, then the mesh file and the line in it. The exact
    // match also shows that crate.umo causes no message.
    EXPECT_EQ(r.err, tmp.file("level.json") + ": warning: " + tmp.file("models/quad.obj") +
                         ": line 13: polylines (\"l\") are not drawn\n");

    const GameFile g = read_game_file(tmp.file("game.umg"), random);
    ASSERT_EQ(g.objekte.size(), 3u);
    const TObjekt& k = *g.objekte[1];
    EXPECT_EQ(k.name, "Kiste");
    EXPECT_EQ(k.pos, (std::array<double, 6>{4, 0, -2, 0, 90, 0}));
    EXPECT_EQ(k.texture, 0);
    // Scaled by 0.5: (1, 0, -3) becomes (0.5, 0, -1.5) and (0, 2, 5) becomes (0, 1, 2.5). Normals
    // and faces must come through unchanged, since a normal keeps its length and corners hold
    // point numbers and texture values.
    EXPECT_EQ(k.punkte, (std::vector<realo>{{0, 0, 0}, {0.5, 0, -1.5}, {0, 1, 2.5}}));
    EXPECT_EQ(k.normals, crate.normals);
    EXPECT_EQ(k.flache, crate.flache);
    // Left out, the record's defaults.
    const TObjekt defaults(random);
    // Flags are compared by their stored byte with those of a newly made record, so the test does
    // not fix the default values itself.
    EXPECT_EQ(k.parent, -1);
    EXPECT_EQ(k.solid.byte, defaults.solid.byte);
    EXPECT_EQ(k.visible.byte, defaults.visible.byte);
    EXPECT_EQ(k.light.byte, defaults.light.byte);
    EXPECT_EQ(k.boden.byte, defaults.boden.byte);
    EXPECT_EQ(k.listed.byte, defaults.listed.byte);

    const TObjekt& p = *g.objekte[2];
    EXPECT_EQ(p.name, "Platte");
    EXPECT_EQ(p.punkte.size(), 4u);
    ASSERT_EQ(p.flache.size(), 2u);  // the quad as two triangles
    // The second corner is "2/2/1" and the second vt is "1 0", so s is 1 in thousandths.
    EXPECT_EQ(p.flache[0][1].s, 1000);
    EXPECT_EQ(p.flachnormals[0], (realo{0, 0, 1}));
    EXPECT_TRUE(p.boden);
    EXPECT_TRUE(p.culling);
    EXPECT_TRUE(p.listed);
    EXPECT_EQ(p.sector, 2);
}

TEST(MeshObject, AMeshThatCannotBeReadIsNamedWithItsRecord) {
    TempDir tmp;
    write_file(tmp.path() / "bad.obj", std::string("v 0 0 0\nf 1 2 3\n"));
    write_file(tmp.path() / "good.obj", std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
    write_file(tmp.path() / "picture.png", std::string("x"));
    const Json good = player_level(tmp);
    // A record that is complete as it stands. Each case changes one thing in a copy of it, so the
    // message can only be about that change.
    const Json mesh = {
        {"mesh", "good.obj"}, {"name", "X"}, {"pos", {0, 0, 0, 0, 0, 0}}, {"texture", 0}};
    const struct {
        const char* what;
        std::function<void(Json&)> edit;
        std::string expected;
    } cases[] = {
        {"missing file", [](Json& o) { o["mesh"] = "none.umo"; },
         "objekte[1].mesh: Cannot open file \"" + tmp.file("none.umo") + "\""},
        {"bad OBJ", [](Json& o) { o["mesh"] = "bad.obj"; },
         "objekte[1].mesh: " + tmp.file("bad.obj") + ": line 2"},
        {"another kind", [](Json& o) { o["mesh"] = "picture.png"; },
         "objekte[1].mesh: " + tmp.file("picture.png") +
             ": a mesh is an object file (.umo) or an OBJ model (.obj)"},
        {"scale", [](Json& o) { o["scale"] = 0; },
         "objekte[1].scale: expected a factor greater than 0"},
        {"mesh and points", [](Json& o) { o["punkte"] = Json::array(); },
         "objekte[1].punkte: unknown field"},
        {"no place", [](Json& o) { o.erase("pos"); }, "objekte[1].pos: missing"},
        {"no name", [](Json& o) { o.erase("name"); }, "objekte[1].name: missing"},
        {"no material", [](Json& o) { o.erase("texture"); }, "objekte[1].texture: missing"},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case, or the edits would add up from one case to the next.
        Json j = good;
        Json o = mesh;
        c.edit(o);
        j["objekte"].push_back(o);
        write_file(tmp.path() / "level.json", j.dump());
        const ToolResult r = tool({"build", tmp.file("level.json"), tmp.file("game.umg")});
        EXPECT_EQ(r.status, 1) << c.what;
        // rfind from position 0 matches only at the start, so the message must begin with the
        // JSON's name and the path of the field; the text after the expected part is left open.
        EXPECT_EQ(r.err.rfind(tmp.file("level.json") + ": " + c.expected, 0), 0u)
            << c.what << ": " << r.err;
        EXPECT_EQ(line_count(r.err), 1u) << c.what << ": " << r.err;
    }
}

// A mesh path is taken as the level's paths are: backslashes, letter case
// that need not match, and a folder above the JSON's.
TEST(MeshObject, AMeshPathFollowsTheLevelsPathRules) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "models");
    fs::create_directories(tmp.path() / "level");
    write_file(tmp.path() / "models/quad.obj", std::string(kQuadObj));
    Json j = player_level(tmp);
    // From level/ this leads to models/quad.obj: one folder up, with "Models" and "QUAD" differing
    // from the names on disk in letter case.
    j["objekte"].push_back({{"mesh", "..\\Models\\QUAD.obj"},
                            {"name", "Platte"},
                            {"pos", {0, 0, 0, 0, 0, 0}},
                            {"texture", 0}});
    write_file(tmp.path() / "level/level.json", j.dump());
    const ToolResult r =
        tool({"build", (tmp.path() / "level/level.json").string(), tmp.file("out.umg")});
    ASSERT_EQ(r.status, 0) << r.err;
    Random random(0);
    const GameFile g = read_game_file(tmp.file("out.umg"), random);
    ASSERT_EQ(g.objekte.size(), 2u);
    // Two triangles show that the quad was found and read.
    EXPECT_EQ(g.objekte[1]->flache.size(), 2u);  // the quad
}

}  // namespace umo::tooltest
