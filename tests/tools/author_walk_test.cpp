#include <gtest/gtest.h>

#include <sstream>
#include "core/random.h"

#include "json/json_io.h"
#include "level_tools.h"
#include "scene/opcodes.h"
#include "tool_fixture.h"
#include "tools/level_json.h"

namespace umo::tooltest {

namespace {

// A box as modellers export it: an object name, quads, texture coordinates
// and normals on every corner, a material.
constexpr const char* kBoxObj =
    "# box\no box\nmtllib box.mtl\n"
    "v -0.5 0 -0.5\nv 0.5 0 -0.5\nv 0.5 1 -0.5\nv -0.5 1 -0.5\n"
    "v -0.5 0 0.5\nv 0.5 0 0.5\nv 0.5 1 0.5\nv -0.5 1 0.5\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "vn 0 0 -1\nvn 0 0 1\nvn -1 0 0\nvn 1 0 0\nvn 0 1 0\nvn 0 -1 0\n"
    "usemtl wood\ns off\n"
    "f 2/1/1 1/2/1 4/3/1 3/4/1\nf 5/1/2 6/2/2 7/3/2 8/4/2\nf 1/1/3 5/2/3 8/3/3 4/4/3\n"
    "f 6/1/4 2/2/4 3/3/4 7/4/4\nf 4/1/5 8/2/5 7/3/5 3/4/5\nf 1/1/6 2/2/6 6/3/6 5/4/6\n";

test::Picture shot(const fs::path& dir, const std::string& png) {
    const ToolResult r = tool({"shot", dir.string(), png, "--size", "320x180", "--frames", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    return test::read_png(png);
}

// The name of the object each instruction of the gate's block acts on: the
// block that tests nearness to "Tor".
std::vector<std::string> gate_targets(const GameFile& g) {
    std::vector<std::string> names;
    for (const auto& s : g.skripte) {
        bool in_gate_block = false;
        for (const Instruction& ins : s->code) {
            if (ins[0] == op_code("block")) in_gate_block = false;
            if (ins[0] == op_code("near") && g.objekte[static_cast<size_t>(ins[2])]->name == "Tor")
                in_gate_block = true;
            if (!in_gate_block) continue;
            const Opcode* op = opcode_of(ins[0]);
            // "near" tests the player (its first object) against the gate.
            const size_t slot = ins[0] == op_code("near") ? 2 : 1;
            const auto target = static_cast<size_t>(ins[slot]);
            if (op && op->args[0] == ArgKind::object) names.push_back(g.objekte[target]->name);
            if (op && op->args[0] == ArgKind::animation)
                names.push_back(g.animationen[target]->objekt);
        }
    }
    return names;
}

}  // namespace

// The README's path for an author: dump the demo, put an object made from an
// OBJ model in the middle of its objects, build, pack, check, and look.
TEST(AuthorWalk, AnImportedObjectInTheMiddleShowsAndTheGateScriptStaysOnTheGate) {
    TempDir tmp;
    const fs::path level = tmp.path() / "mylevel";
    copy_demo(level);
    const ToolResult dumped = tool({"dump", (level / "game.umg").string()});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    write_file(tmp.path() / "box.obj", std::string(kBoxObj));

    Json j = parse_json(dumped.out);
    auto& objects = j["objekte"];
    const size_t middle = objects.size() / 2;
    // Four units in front of the player's start, on the courtyard's grass.
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(middle),
                   Json{{"mesh", "box.obj"},
                        {"name", "Kiste"},
                        {"pos", {15, 0, 0, 0, 30, 0}},
                        {"scale", 1.5},
                        {"texture", 0}});
    std::ostringstream text;
    write_level_json(text, j);
    write_file(tmp.path() / "level.json", text.str());
    const ToolResult built = tool({"build", tmp.file("level.json"), (level / "game.umg").string()});
    ASSERT_EQ(built.status, 0) << built.err;
    // The script targets after the box moved on by one, and build says so.
    EXPECT_NE(built.err.find(": warning: skripte[1].code["), std::string::npos) << built.err;
    ASSERT_EQ(tool({"pack", level.string()}).status, 0);
    const ToolResult checked = tool({"check", level.string()});
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_NE(checked.out.find("files checked, no problems\n"), std::string::npos) << checked.out;

    Random random(0);
    const GameFile before = read_game_file((demo_dir() / "game.umg").string(), random);
    const GameFile after = read_game_file((level / "game.umg").string(), random);
    ASSERT_EQ(after.objekte.size(), before.objekte.size() + 1);
    EXPECT_EQ(after.objekte[middle]->name, "Kiste");
    EXPECT_EQ(after.objekte[middle]->flache.size(), 12u);  // six quads
    const std::vector<std::string> gate = gate_targets(before);
    EXPECT_EQ(gate, (std::vector<std::string>{"Tor", "Tor", "Tor", "Tor", "Tor"}));
    EXPECT_EQ(gate_targets(after), gate);

    // The box stands in the middle of the start view, where the path was.
    const test::Picture without = shot(demo_dir(), tmp.file("without.png"));
    const test::Picture with = shot(level, tmp.file("with.png"));
    const auto was = without.mean(140, 80, 40, 50);
    const auto now = with.mean(140, 80, 40, 50);
    double change = 0;
    for (size_t c = 0; c < 3; ++c) change += std::abs(now[c] - was[c]);
    EXPECT_GT(change, 30) << was[0] << " " << was[1] << " " << was[2] << " -> " << now[0] << " "
                          << now[1] << " " << now[2];
    // Away from it, the view is as it was.
    const auto left_was = without.mean(10, 100, 40, 30);
    const auto left_now = with.mean(10, 100, 40, 30);
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(left_now[c], left_was[c], 3) << c;
}

}  // namespace umo::tooltest
