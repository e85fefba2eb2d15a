#include <gtest/gtest.h>

#include "core/random.h"
#include "json/json_io.h"
#include "tool_fixture.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

// A door hung on its frame, both with a material of their own.
GameFile door_level(Random& random) {
    GameFile g;
    for (const char* name : {"Camera", "Rahmen", "Tuer"}) {
        auto o = std::make_unique<TObjekt>(random);
        o->name = name;
        g.objekte.push_back(std::move(o));
    }
    for (const char* name : {"Stein", "Holz"}) {
        auto t = std::make_unique<TTexture>();
        t->name = name;
        g.texturen.push_back(std::move(t));
    }
    g.objekte[1]->texture = 0;
    g.objekte[2]->texture = 1;
    g.objekte[2]->parent = 1;
    return g;
}

ToolResult build(const TempDir& tmp, const Json& j) {
    write_file(tmp.file("level.json"), j.dump());
    return tool({"build", tmp.file("level.json"), tmp.file("out.umg")});
}

}  // namespace

// Materials and parents are written by name and index and followed by name,
// so that a material or an object put in front moves nothing onto another.
TEST(RecordNames, MaterialsAndParentsFollowTheirNames) {
    TempDir tmp;
    Random random(0);
    write_file(tmp.file("in.umg"), write_game_file(door_level(random)));
    Json j = parse_json(tool({"dump", tmp.file("in.umg")}).out);
    EXPECT_EQ(j["objekte"][2]["texture"], (Json{{"name", "Holz"}, {"index", 1}}));
    EXPECT_EQ(j["objekte"][2]["parent"], (Json{{"name", "Rahmen"}, {"index", 1}}));
    EXPECT_EQ(j["objekte"][0]["parent"], -1);  // none: the index alone

    // A material and an object inserted in front of those named.
    j["texturen"].insert(j["texturen"].begin(), j["texturen"][1]);
    j["texturen"][0]["name"] = "Apricot";
    j["objekte"].insert(
        j["objekte"].begin() + 1,
        Json{{"name", "Kiste"}, {"pos", {0, 0, 0, 0, 0, 0}}, {"texture", "Apricot"}});
    ToolResult r = build(tmp, j);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(": warning: objekte[3].texture: \"Holz\" is texturen[2] now, not 1 as "
                         "given; the name is followed\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(": warning: objekte[3].parent: \"Rahmen\" is objekte[2] now, not 1"),
              std::string::npos)
        << r.err;
    const GameFile g = read_game_file(tmp.file("out.umg"), random);
    EXPECT_EQ(g.objekte[1]->texture, 0);  // "Apricot"
    EXPECT_EQ(g.objekte[2]->texture, 1);  // "Stein", moved on by one
    EXPECT_EQ(g.objekte[3]->texture, 2);
    EXPECT_EQ(g.objekte[3]->parent, 2);

    j["objekte"][3]["parent"] = "Tor";
    r = build(tmp, j);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, tmp.file("level.json") +
                         ": objekte[3].parent: no record of objekte is named "
                         "\"Tor\"\n");
}

}  // namespace umo::tooltest
