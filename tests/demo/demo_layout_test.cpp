/*
 * Reads the demo's level file and checks the rules its content must keep for the game to work:
 * where the player, ground and zombie markers stand, how meshes, materials, lights and fog are
 * built, and how animations and scripts refer to objects. The fixture loads the level and offers
 * lookups by name, by wall flag and by opcode, which the tests combine. Objects are tied together
 * in two ways, by name from animations and by index from scripts, and several tests follow those
 * links. Index 0 of the objects is the player, so loops over the scenery start at 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/random.h"
#include "demo_dir.h"
#include "game/bearing.h"
#include "level_probe.h"
#include "scene/world.h"

namespace umo::test {
namespace {

double length(const realo& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// GoogleTest builds a new fixture for each test, so every test reads its own copy of the level
// from the file.
class DemoLayout : public ::testing::Test {
  protected:
    Random random{0};
    // Must stay declared after random, because members are initialised in declaration order and
    // the reader uses it.
    const GameFile level = read_game_file(demo_file("game.umg"), random);

    // Gives the first object of that name, or null if there is none; callers assert the result
    // before they use it. The level keeps ownership.
    const TObjekt* object(const std::string& name) const {
        for (const auto& o : level.objekte) {
            if (o->name == name) return o.get();
        }
        return nullptr;
    }
    // Collects the objects whose wall flag is set, in file order. The pointers belong to level and
    // last as long as the fixture.
    std::vector<const TObjekt*> markers() const {
        std::vector<const TObjekt*> out;
        for (size_t i = 1; i < level.objekte.size(); ++i) {
            if (level.objekte[i]->wall) out.push_back(level.objekte[i].get());
        }
        return out;
    }
    // Gathers the distinct opcodes of a script, the first number of each instruction; order,
    // repeats and operands are lost. An index past the last script throws.
    std::set<int32_t> opcodes(size_t script) const {
        std::set<int32_t> ops;
        for (const auto& ins : level.skripte.at(script)->code) ops.insert(ins[0]);
        return ops;
    }
};

TEST_F(DemoLayout, ThePlayerStandsWithItsEyeOneAboveTheGroundLookingAlongTheRoute) {
    const TObjekt& p = *level.objekte[0];
    // The search starts at the eye's own height, so an eye at height 1 needs ground at 0 below it.
    EXPECT_NEAR(ground_below(level, p.pos[0], p.pos[2], p.pos[1]), p.pos[1] - 1.0, 1e-9);
    EXPECT_EQ(p.sector, 0);
    // The renderer turns an object named "Camera" in the camera's axis order,
    // which keeps the weapon hung under the player steady in the view.
    EXPECT_EQ(p.name, "Camera");
    // Heading 90 (what the first mouse-look step gives on 1920 x 1080): W
    // walks toward -x, where the route runs.
    EXPECT_DOUBLE_EQ(p.pos[4], 90);
    const TObjekt* end = object("Altar");
    ASSERT_TRUE(end);
    // The altar has to lie more than 60 toward -x; one at x -64.7 needs a player starting above x
    // -4.7.
    EXPECT_LT(end->pos[0], p.pos[0] - 60);
}

TEST_F(DemoLayout, SectorsZeroToFiveEachHaveGround) {
    std::set<int32_t> sectors;
    for (const auto& o : level.objekte) {
        if (o->boden) sectors.insert(o->sector);
    }
    EXPECT_EQ(sectors, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(level.max_sector, 5);
}

TEST_F(DemoLayout, MeshesHaveOneNormalPerFaceAndPointMatchingTheirWinding) {
    for (size_t i = 1; i < level.objekte.size(); ++i) {
        const TObjekt& o = *level.objekte[i];
        ASSERT_EQ(o.flachnormals.size(), o.flache.size()) << o.name;
        ASSERT_EQ(o.normals.size(), o.punkte.size()) << o.name;
        for (size_t f = 0; f < o.flache.size(); ++f) {
            // Faces number their points from 1, so 1 is taken off to index the vector.
            const realo& a = o.punkte[static_cast<size_t>(o.flache[f][0].point - 1)];
            const realo& b = o.punkte[static_cast<size_t>(o.flache[f][1].point - 1)];
            const realo& c = o.punkte[static_cast<size_t>(o.flache[f][2].point - 1)];
            const realo e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
            // The cross product of two edges gives the direction the corner order faces. With a at
            // the origin, b at (1, 0, 0) and c at (0, 1, 0) it is (0, 0, 1).
            const realo n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                          e1.x * e2.y - e1.y * e2.x};
            const realo& fn = o.flachnormals[f];
            // Asserted before the division by this length below.
            ASSERT_GT(length(n), 1e-9) << o.name << " face " << f << " has no area";
            EXPECT_NEAR(length(fn), 1.0, 1e-9) << o.name;
            // As the stored normal has length 1, the quotient is the cosine of the angle between
            // both directions. The bound allows about 2.5 degrees, and a reversed corner order
            // gives about -1.
            EXPECT_GT((n.x * fn.x + n.y * fn.y + n.z * fn.z) / length(n), 0.999)
                << o.name << " face " << f << " winds against its normal";
        }
        for (const realo& n : o.normals) EXPECT_NEAR(length(n), 1.0, 1e-9) << o.name;
    }
}

TEST_F(DemoLayout, FiveLightsShineASpotFirstAndOneMoreCarriesSection9) {
    ASSERT_EQ(level.lichter.size(), 6u);
    EXPECT_TRUE(level.lichter[0]->spot);
    for (size_t i = 0; i < 5; ++i) EXPECT_NE(level.lichter[i]->sektion, 9) << i;
    EXPECT_EQ(level.lichter[5]->sektion, 9);
    // One animation flickers the colour of a shining light.
    bool flicker = false;
    for (const auto& a : level.animationen) {
        for (size_t i = 0; i < 5; ++i) {
            // Animations refer to a light by its name. One of them must be set to run always, with
            // more than four colour entries, on one of the first five lights.
            flicker |= a->objekt == level.lichter[i]->name && a->always && a->color.size() > 4;
        }
    }
    EXPECT_TRUE(flicker);
}

TEST_F(DemoLayout, ThreeFogVolumesOfDifferentColoursAndALineSet) {
    ASSERT_GE(level.foggers.size(), 3u);
    std::set<std::array<uint8_t, 3>> colours;
    for (const auto& f : level.foggers) {
        colours.insert({f->fogcol[0], f->fogcol[1], f->fogcol[2]});
        EXPECT_LT(f->start, f->ende);
    }
    // The set drops duplicates, so equal sizes mean that no two volumes share a colour.
    EXPECT_EQ(colours.size(), level.foggers.size());
    ASSERT_FALSE(level.lines.empty());
    EXPECT_FALSE(level.lines[0]->lines.empty());
}

TEST_F(DemoLayout, MaterialsWithOneTwoAndThreeLayers) {
    std::set<int> layers;
    for (const auto& t : level.texturen) {
        EXPECT_TRUE(t->def) << t->name;
        // Each flag adds one layer: neither gives 1, spec alone 2, both 3. Bump alone would also
        // count as 2, so it is ruled out below.
        layers.insert(1 + t->spec + t->bump);
        if (t->bump) {
            EXPECT_TRUE(t->spec) << t->name;
        }
    }
    EXPECT_EQ(layers, (std::set<int>{1, 2, 3}));
}

// The sphere map follows the normals, and only a lit object sends them.
TEST_F(DemoLayout, ObjectsWithAReflectionLayerAreLitAndSmooth) {
    int reflective = 0;
    for (size_t i = 1; i < level.objekte.size(); ++i) {
        const TObjekt& o = *level.objekte[i];
        // The object's texture number indexes the level's materials. Hidden objects are passed
        // over, and the count after the loop keeps the test from passing when nothing was checked.
        if (!level.texturen[static_cast<size_t>(o.texture)]->spec || !o.visible) continue;
        EXPECT_TRUE(o.light) << o.name;
        ++reflective;
    }
    EXPECT_GT(reflective, 0);
}

// A display list keeps the light switch it was compiled with, and the
// streaming lists every object no animation names; so what the scripts
// switch must be named by an animation and start unlisted.
TEST_F(DemoLayout, ObjectsTheScriptsSwitchStayOutOfDisplayLists) {
    int switched = 0;
    for (const auto& s : level.skripte) {
        for (const auto& ins : s->code) {
            // For these two opcodes the first operand is the index of the object concerned; at()
            // throws if it lies outside the level.
            if (ins[0] != 537 && ins[0] != 538) continue;
            const TObjekt& o = *level.objekte.at(static_cast<size_t>(ins[1]));
            EXPECT_FALSE(o.listed) << o.name;
            bool named = false;
            for (const auto& a : level.animationen) named |= a->objekt == o.name;
            EXPECT_TRUE(named) << o.name;
            ++switched;
        }
    }
    EXPECT_GT(switched, 0);
}

TEST_F(DemoLayout, AMeshAnimationMatchesTheUnlistedObjectItMoves) {
    int found = 0;
    for (const auto& a : level.animationen) {
        if (a->art != 2) continue;
        const TObjekt* o = object(a->objekt);
        ASSERT_TRUE(o) << a->name;
        EXPECT_FALSE(o->listed) << "a mesh animation shows only on an object drawn face by face";
        // The mesh data is indexed by key first, then by point or face. Its counts must equal
        // those of the object, since each key replaces the whole mesh.
        ASSERT_EQ(a->punkte.size(), a->keys.size());
        for (size_t k = 0; k < a->keys.size(); ++k) {
            EXPECT_EQ(a->punkte[k].size(), o->punkte.size());
            EXPECT_EQ(a->normals[k].size(), o->punkte.size());
            EXPECT_EQ(a->fnormals[k].size(), o->flache.size());
        }
        EXPECT_EQ(a->punkte.front(), a->punkte.back()) << "a repeating cycle ends where it began";
        ++found;
    }
    EXPECT_EQ(found, 1);
}

TEST_F(DemoLayout, AnimationKeysRunDownToZeroWithOneValuePerKey) {
    for (const auto& a : level.animationen) {
        ASSERT_GE(a->keys.size(), 2u) << a->name;
        EXPECT_EQ(a->keys.back(), 0) << a->name;
        // Written as k + 1 so that the last key has no successor to read. Times 40, 20, 0 pass,
        // while 40, 40, 0 fail at the first pair.
        for (size_t k = 0; k + 1 < a->keys.size(); ++k) {
            EXPECT_GT(a->keys[k], a->keys[k + 1]) << a->name << ": key times strictly decrease";
        }
        EXPECT_EQ(a->fade.size(), a->keys.size()) << a->name;
        if (a->art == 1) {
            EXPECT_EQ(a->pos.size(), a->keys.size()) << a->name;
        }
        EXPECT_FALSE(a->active) << a->name << ": the scripts start them";
    }
}

TEST_F(DemoLayout, ScriptsUseEveryKindOfConditionAndAction) {
    ASSERT_EQ(level.skripte.size(), 2u);
    const auto start = opcodes(0);
    EXPECT_TRUE(start.count(547) && start.count(549)) << "script 0 starts the ambient loop";
    const auto frame = opcodes(1);
    // This shows only that each opcode occurs somewhere in the script, not with which operands.
    for (const int32_t op : {101, 102, 103, 104, 105, 529, 532, 535, 538, 545, 549, 559}) {
        EXPECT_TRUE(frame.count(op)) << "opcode " << op;
    }
    EXPECT_TRUE(start.count(537));
}

TEST_F(DemoLayout, FourToSixZombieMarkersStandOnTheGroundOfSectorsTwoToFive) {
    const auto m = markers();
    EXPECT_GE(m.size(), 4u);
    EXPECT_LE(m.size(), 6u);
    std::set<int32_t> sectors;
    for (const TObjekt* z : m) {
        sectors.insert(z->sector);
        EXPECT_GE(z->sector, 2) << z->name;
        EXPECT_LE(z->sector, 5) << z->name;
        EXPECT_FALSE(z->boden) << z->name;
        // The physics starts every object with its ground at 0: a marker
        // standing more than 0.1 off it would jump or fall at the start.
        EXPECT_NEAR(z->pos[1], 0.0, 1e-9) << z->name;
        // The probe starts 1 above the marker's base, so that ground level with its feet lies
        // below the starting height.
        EXPECT_NEAR(ground_below(level, z->pos[0], z->pos[2], z->pos[1] + 1.0), 0.0, 0.1)
            << z->name;
    }
    // Equality means that each of these sectors has at least one marker; with five or six, some
    // sector holds more than one.
    EXPECT_EQ(sectors, (std::set<int32_t>{2, 3, 4, 5}));
}

// A zombie notices the player in its 80-degree view at any distance, through
// walls. None may see any floor of the sectors before its own, or it would
// walk off into a wall long before the player comes.
TEST_F(DemoLayout, NoZombieSeesTheGroundOfTheSectorsBeforeItsOwn) {
    // This world holds nothing but a player at index 0, which is moved from point to point, while
    // the markers stay in level and are passed in one by one.
    World world;
    world.objekte.push_back(std::make_unique<TObjekt>(world.random));
    TObjekt& player = *world.objekte[0];
    for (const TObjekt* z : markers()) {
        for (size_t i = 1; i < level.objekte.size(); ++i) {
            const TObjekt& g = *level.objekte[i];
            // Only ground of lower sector numbers counts; a zombie may see that of its own and
            // later ones.
            if (!g.boden || !g.visible || g.sector >= z->sector) continue;
            for (const realo& p : g.punkte) {
                // Mesh points are relative to their object, so its position is added to get level
                // coordinates.
                const double y = p.y + g.pos[1];
                if (y > 2.01) continue;  // wall tops: no one walks there
                // The eye is put 1 above the floor point, so a step at height 0.6 places it at
                // 1.6.
                player.setpos(p.x + g.pos[0], y + 1, p.z + g.pos[2]);
                const double bearing = bearing_to_player(world, *z);
                // The window is given as its half width: 40 to either side makes the 80-degree
                // view, so a heading of 90 covers 50 to 130.
                EXPECT_FALSE(in_facing_window(heading_of(*z), bearing, 40))
                    << z->name << " sees " << g.name << " at " << player.pos[0] << ", "
                    << player.pos[2];
            }
        }
    }
}

TEST_F(DemoLayout, TheGateIsGroundUntilTheScriptOpensIt) {
    const TObjekt* gate = object("Tor");
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->boden);
    EXPECT_FALSE(gate->listed);
    int32_t index = -1;
    // Scripts refer to objects by index, so the gate's own is recovered by comparing addresses.
    for (size_t i = 0; i < level.objekte.size(); ++i) {
        if (level.objekte[i].get() == gate) index = static_cast<int32_t>(i);
    }
    bool opens = false, switched = false;
    for (const auto& ins : level.skripte[1]->code) {
        // The frame script has to name the gate twice: in a 102 whose operands are 0 and the
        // gate's index, and in a 545 whose first operand is that index.
        if (ins[0] == 102 && ins[1] == 0 && ins[2] == index) opens = true;
        if (ins[0] == 545 && ins[1] == index) switched = true;
    }
    EXPECT_TRUE(opens && switched);
}

}  // namespace
}  // namespace umo::test
