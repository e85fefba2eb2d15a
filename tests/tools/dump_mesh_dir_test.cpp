#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/random.h"
#include "json/json_io.h"
#include "tool_fixture.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

// The longest object of a level's JSON, as dump writes it: one a line.
size_t longest_object(const Json& level) {
    size_t longest = 0;
    for (const Json& o : level["objekte"]) longest = std::max(longest, o.dump().size());
    return longest;
}

std::string text_of(const fs::path& path) {
    const std::vector<uint8_t> bytes = bytes_of(path);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// A dump wrote every mesh on one line of the level's JSON (the demo's longest
// object takes tens of thousands of characters). With --mesh-dir each mesh goes to
// an object file of its own that the object names, and the JSON builds to
// the same game file, wherever the folder is.
TEST(DumpMeshDir, TheDemoLevelBuildsBackFromItsMeshFiles) {
    const fs::path level = demo_dir() / "game.umg";
    Random random(0);
    const GameFile g = read_game_file(level.string(), random);
    EXPECT_GT(longest_object(parse_json(tool({"dump", level.string()}).out)), 10000u);
    const struct {
        const char* json;
        const char* meshes;
        const char* mesh_prefix;
    } cases[] = {
        {"a/level.json", "a/meshes", "meshes/"},
        {"a/level.json", "m", "../m/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meshes);
        TempDir tmp;
        fs::create_directory(tmp.file("a"));
        const std::string json = tmp.file(c.json), meshes = tmp.file(c.meshes);
        const ToolResult r = tool({"dump", level.string(), json, "--mesh-dir", meshes});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("wrote " + json + " (", 0), 0u) << r.out;
        const Json j = parse_json(text_of(json));
        EXPECT_LT(longest_object(j), 1000u);
        for (size_t i = 0; i < g.objekte.size(); ++i) {
            const Json& o = j["objekte"][i];
            EXPECT_EQ(o["name"], g.objekte[i]->name);
            if (g.objekte[i]->punkte.empty()) continue;
            ASSERT_TRUE(o.contains("mesh")) << o.dump();
            EXPECT_FALSE(o.contains("punkte") || o.contains("flache") || o.contains("scale"));
            const std::string mesh = o["mesh"];
            EXPECT_EQ(mesh.rfind(c.mesh_prefix, 0), 0u) << mesh;
            EXPECT_TRUE(fs::is_regular_file(fs::path(json).parent_path() / mesh)) << mesh;
        }
        const ToolResult b = tool({"build", json, tmp.file("out.umg")});
        ASSERT_EQ(b.status, 0) << b.err;
        EXPECT_EQ(b.err, "");
        EXPECT_EQ(bytes_of(tmp.file("out.umg")), bytes_of(level));
    }
}

// A point whose bits are a signalling NaN keeps them through its mesh file:
// multiplying by the scale of 1 quietened it.
TEST(DumpMeshDir, AMeshFileKeepsEveryBitOfItsPoints) {
    TempDir tmp;
    Random random(0);
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    auto o = std::make_unique<TObjekt>(random);
    o->name = "Odd/Name \\ Tür";
    o->punkte = {{std::bit_cast<double>(uint64_t{0x7ff4000000000123}), -0.0, 1e-300}};
    o->flache = {Face{Corner{1, 0, 0}, Corner{1, 1000, 0}, Corner{1, 0, 1000}}};
    g.objekte.push_back(std::move(o));
    write_file(tmp.file("odd.umg"), write_game_file(g));
    const ToolResult r =
        tool({"dump", tmp.file("odd.umg"), tmp.file("odd.json"), "--mesh-dir", tmp.file("meshes")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(parse_json(text_of(tmp.file("odd.json")))["objekte"][1]["mesh"],
              "meshes/1-Odd_Name___T__r.umo");
    ASSERT_EQ(tool({"build", tmp.file("odd.json"), tmp.file("out.umg")}).status, 0);
    EXPECT_EQ(bytes_of(tmp.file("out.umg")), bytes_of(tmp.file("odd.umg")));
}

// --mesh-dir needs a game file and the JSON's own file, which the meshes'
// paths are relative to; OUT must be a .json name, so that a game file is
// never written over with its JSON.
TEST(DumpMeshDir, WantsAGameFileAndAJsonFile) {
    TempDir tmp;
    const std::string level = (demo_dir() / "game.umg").string();
    const std::string object = (demo_dir() / "data" / "Objekte" / "G_1.umo").string();
    const struct {
        ToolArgs args;
        int status;
        std::string says;
    } cases[] = {
        {{"dump", level, "--mesh-dir", tmp.file("m")}, 2, "--mesh-dir wants a game file and"},
        {{"dump", object, tmp.file("o.json"), "--mesh-dir", tmp.file("m")}, 2, "--mesh-dir wants"},
        {{"dump", level, tmp.file("copy.umg")},
         1,
         tmp.file("copy.umg") + ": not a .json file name"},
    };
    for (const auto& c : cases) {
        const ToolResult r = tool(c.args);
        EXPECT_EQ(r.status, c.status) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(line_count(r.err), 1u) << r.err;
    }
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    // Without --mesh-dir OUT.json holds what dump prints.
    const ToolResult to_file = tool({"dump", object, tmp.file("o.json")});
    ASSERT_EQ(to_file.status, 0) << to_file.err;
    EXPECT_EQ(text_of(tmp.file("o.json")), tool({"dump", object}).out);
}

// A modeller's OBJ file has "vt" and "vn" lines, which the runtime's own OBJ
// reader cannot read: dump named no line ("\"\" is not a valid floating point
// value") and did not say what reads such a model.
TEST(DumpMeshDir, AnObjOutsideTheRuntimesSubsetNamesItsLine) {
    TempDir tmp;
    write_file(tmp.file("m.obj"),
               std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\n\nvt 0.5 0.5\nf 1 2 3\n"));
    const ToolResult r = tool({"dump", tmp.file("m.obj")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        r.err.rfind(tmp.file("m.obj") +
                        ": line 5: \"\" is not a valid floating point value: this \"vt\" line",
                    0),
        0u)
        << r.err;
    EXPECT_NE(r.err.find("umo-tool import-obj"), std::string::npos) << r.err;
    EXPECT_EQ(line_count(r.err), 1u) << r.err;
}

}  // namespace umo::tooltest
