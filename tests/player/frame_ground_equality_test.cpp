// A frame's physics as the frame loop runs it (the walkers kept from the
// world's announcements, the ground placed by them) against the plain loops
// over every object, side by side on random levels of many small ground
// pieces in each shape levels come in (tiles placed by their position, boxes
// and dense terrain tiles left at the origin with their points in the
// world): scripts move tiles and switch their ground flag, animations carry
// tiles about and reshape one now and then, the game module switches wall
// flags and appends records, all between frames. Positions, ground heights,
// fall state, the last face and the sector stay bit for bit the same.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "player/physicengine.h"
#include "player/plain_ground.h"
#include "player/same_world.h"
#include "player/walkers.h"
#include "render/orender.h"
#include "scene/world.h"
#include "script/compiler.h"
#include "support/temp_dir.h"

namespace umo::test {
namespace {

// One side: a world, its interpreter and its animations.
struct Side {
    explicit Side(const TempDir& dir) : compiler(world, platform, orender, *audio, dir.path()) {
        platform.set_ticks(9000);
    }

    // Declaration order matters here: members are initialised from top to bottom, and compiler
    // takes references to the world, platform, orender and audio, so it has to stay below them.
    FakePlatform platform;
    World world;
    TORender orender{world, platform};
    std::unique_ptr<AudioDevice> audio = silent_audio(platform);
    TCompiler compiler;
    std::unique_ptr<TAnimationAction> animation;
};

// What happens between two frames, drawn once and done to both sides.
struct Change {
    // The kind decides which other fields count: script reads code, wall reads target, append
    // reads x and z, and the two mesh kinds read none.
    enum Kind { script, wall, append, mesh_start, mesh_stop } kind;
    std::vector<Instruction> code;
    int32_t target = 0;
    double x = 0, z = 0;
};

enum class Shape { tiles_by_pos, boxes_at_origin, terrain_at_origin };

// Everything random comes from one generator, so two Levels with equal seed and shape build equal
// worlds as long as the draws happen in the same order. Adding, dropping or reordering a draw
// changes every level after that point.
class Level {
  public:
    Level(uint64_t seed, Shape shape) : shape_(shape), rng_(seed) {}

    int tiles = 0;

    void build(World& w, const Platform& platform) {
        w.add_objekt();  // the player
        tiles = pick(150, 400);
        const int cols = pick(8, 24);
        // Tiles fill rows of cols, and about one in ten is pushed half a unit along x so that it
        // can overlap its neighbour. With cols = 10, tile 23 goes to x = 3 or 3.5, z = 2.
        for (int k = 0; k < tiles; ++k) add_tile(w, k % cols + 0.5 * chance(0.1), k / cols);
        for (int k = 0; k < 6; ++k) {
            TObjekt& walker = w.add_objekt();
            walker.wall = chance(0.8);
            walker.boden = chance(0.2);  // a walker that others stand on
            if (walker.boden) add_face(walker);
            // Quarters are exact in binary, so a walker can start precisely on a tile's edge. The
            // old place altx gets the same value as the position.
            walker.pos[0] = walker.altx = pick(0, cols * 4) * 0.25;
            walker.pos[2] = walker.alty = pick(0, tiles / cols * 4) * 0.25;
        }
        TObjekt& p = *w.objekte[0];
        p.pos[0] = p.altx = cols / 2.0 + 0.3;
        p.pos[2] = p.alty = 1.7;
        p.pos[1] = 1;
        for (int a = 0; a < 8; ++a) {
            // The tiles were added straight after the player, so they are objects 1 to tiles and
            // this draw cannot hit the player or a walker. A tile drawn twice keeps only the later
            // name, and the earlier animation then names no object.
            TObjekt& carried = *w.objekte[static_cast<size_t>(pick(1, tiles))];
            carried.name = "carried_" + std::to_string(a);
            TAnimation& t = w.add_animation();
            t.objekt = carried.name;
            t.art = 1;
            t.always = true;
            t.pingpong = chance(0.5);
            t.keys = {pick(300, 900), 0};
            t.fade = {0, 0};
            t.pos = {
                {carried.pos[0] + pick(-8, 8) * 0.25, carried.pos[1], carried.pos[2] + 1, 0, 0, 0},
                carried.pos};
            t.start(platform.ticks(), platform.ticks());
        }
        TObjekt& morphed = *w.objekte[static_cast<size_t>(pick(1, tiles))];
        morphed.name = "morphed";
        // Has to remain the last animation added, since apply reaches it through
        // animationen.back(). It is not started here; a mesh_start change does that.
        TAnimation& m = w.add_animation();
        m.objekt = "morphed";
        m.art = 2;
        m.keys = {400, 0};
        m.fade = {0, 0};
        for (int key = 0; key < 2; ++key) {
            std::vector<realo> pose = morphed.punkte;
            // Key 0 is the mesh as built; key 1 doubles x and z and lifts it by 0.1. A tile placed
            // by its position grows from 0..1 to 0..2 where it stands, while one whose points lie
            // at x = 5..6 in the world ends up at 10..12, so it also travels.
            for (realo& q : pose) q = {q.x * (1 + key), q.y + key * 0.1, q.z * (1 + key)};
            m.punkte.push_back(pose);
        }
    }

    // objects is the present object count, so records appended in earlier frames can be targets
    // too. Several kinds may come up in one frame, or none.
    std::vector<Change> changes(int objects) {
        std::vector<Change> out;
        if (chance(0.5)) {
            // Moves along x and z by hundredths, the ground flag cleared or switched.
            Change c{Change::script, {}, 0, 0, 0};
            for (int k = pick(1, 4); k > 0; --k) {
                const int32_t op = std::vector<int32_t>{531, 532, 533, 545, 546}[pick(0, 4)];
                c.code.push_back({op, pick(0, objects - 1), pick(-150, 150), 0, 0});
            }
            out.push_back(c);
        }
        // Starts at 1 because the frame loop puts the player first among the movers whatever its
        // wall flag says.
        if (chance(0.05)) out.push_back({Change::wall, {}, pick(1, objects - 1), 0, 0});
        if (chance(0.05))
            out.push_back({Change::append, {}, 0, pick(0, 40) * 0.5, pick(0, 40) * 0.5});
        if (chance(0.03)) out.push_back({Change::mesh_start, {}, 0, 0, 0});
        if (chance(0.02)) out.push_back({Change::mesh_stop, {}, 0, 0, 0});
        return out;
    }

    // Two entries for each mover, x then z, in multiples of 0.025 up to 0.3 either way. The vector
    // is cleared first so the caller can reuse it.
    void walk(std::vector<double>& steps, size_t walkers) {
        steps.clear();
        for (size_t i = 0; i < walkers * 2; ++i) steps.push_back(pick(-12, 12) * 0.025);
    }

  private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(rng_) < p; }

    void add_tile(World& w, double x, double z) {
        TObjekt& g = w.add_objekt();
        g.boden = chance(0.9);
        g.sector = pick(0, 99);
        // Five possible heights from -0.1 to 0.1, so neighbouring tiles often meet in a small
        // step.
        const double y = pick(-2, 2) * 0.05;
        if (shape_ == Shape::boxes_at_origin) return add_box(g, x, y, z);
        if (shape_ == Shape::terrain_at_origin) return add_terrain(g, x, y, z);
        g.setpos(x, y, z);
        // The corners satisfy y = 0.05 * (x - z), so both faces share one tilted plane. Corner
        // numbers count from 1.
        g.addpunkt(0, 0, 0);
        g.addpunkt(1, 0.05, 0);
        g.addpunkt(1, 0, 1);
        g.addpunkt(0, -0.05, 1);
        g.flache.push_back({Corner{1}, Corner{2}, Corner{3}});
        g.flache.push_back({Corner{1}, Corner{3}, Corner{4}});
    }
    // A unit box with its top at y, its points where it stands.
    void add_box(TObjekt& g, double x, double y, double z) {
        // The bits of k choose the corner: 1 is the far x side, 2 the top, 4 the far z side. For k
        // = 6 this gives x, the top and z + 1, stored as point 7. The box is half a unit high, and
        // each corner's height varies by up to 0.01.
        for (int k = 0; k < 8; ++k) {
            g.addpunkt(x + (k & 1), y - (k & 2 ? 0 : 0.5) + pick(-1, 1) * 0.01,
                       z + (k & 4 ? 1 : 0));
        }
        // In order: the side at z, the side at z + 1, the bottom, the top, the side at x, the side
        // at x + 1. Seen from above the four sides shrink to lines, while top and bottom cover the
        // same square, half a unit apart.
        const int32_t quads[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                     {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
        for (const auto& q : quads) {
            g.flache.push_back({Corner{q[0]}, Corner{q[1]}, Corner{q[2]}});
            g.flache.push_back({Corner{q[0]}, Corner{q[2]}, Corner{q[3]}});
        }
    }

    // A unit tile of 4 x 4 cells, rolling, its points where it stands.
    void add_terrain(TObjekt& g, double x, double y, double z) {
        constexpr int n = 4;
        for (int r = 0; r <= n; ++r) {
            for (int c = 0; c <= n; ++c) {
                g.addpunkt(x + c * 0.25, y + pick(-3, 3) * 0.02, z + r * 0.25);
            }
        }
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // Points lie row by row, n + 1 to a row, counted from 1. For r = 1, c = 2 the cell
                // has a = 8, b = 9, d = 13, e = 14, and its two faces share the diagonal from a to
                // e.
                const int32_t a = r * (n + 1) + c + 1, b = a + 1, d = a + n + 1, e = d + 1;
                g.flache.push_back({Corner{a}, Corner{b}, Corner{e}});
                g.flache.push_back({Corner{a}, Corner{e}, Corner{d}});
            }
        }
    }

    void add_face(TObjekt& g) {
        // Taken before the points are added, so the face names the new ones: on an empty mesh they
        // are 1, 2 and 3. They lie around the object's own origin and move with its position.
        const auto n = static_cast<int32_t>(g.punkte.size());
        g.addpunkt(-0.5, 0, -0.5);
        g.addpunkt(0.5, 0, -0.5);
        g.addpunkt(0, 0, 0.5);
        g.flache.push_back({Corner{n + 1}, Corner{n + 2}, Corner{n + 3}});
    }

    Shape shape_;
    std::mt19937_64 rng_;
};

void apply(const Change& c, Side& s) {
    World& w = s.world;
    switch (c.kind) {
        case Change::script:
            w.skripte.push_back(std::make_unique<TSkript>());
            w.skripte.back()->code = c.code;
            // Each script change appends a new script and runs it at once by its index, the last
            // one.
            s.compiler.run(static_cast<int32_t>(w.skripte.size()) - 1);
            break;
        case Change::wall:
            w.objekte[static_cast<size_t>(c.target)]->wall =
                !w.objekte[static_cast<size_t>(c.target)]->wall;
            // The flag was written straight into the field, so the change is announced separately,
            // after the write.
            w.objekt_flagged(c.target);
            break;
        case Change::append: {
            // Flags, place and mesh are filled in after add_objekt has returned, with no
            // announcement of the flags. Being a wall, the record joins the movers in this same
            // frame; being ground, it can also carry others.
            TObjekt& g = w.add_objekt();
            g.boden = true;
            g.wall = true;
            g.setpos(c.x, 0.1, c.z);
            for (const realo& p : {realo{0, 0, 0}, realo{2, 0, 0}, realo{0, 0, 2}}) {
                g.punkte.push_back(p);
            }
            g.flache.push_back({Corner{1}, Corner{2}, Corner{3}});
            g.altx = c.x;
            g.alty = c.z;
            break;
        }
        case Change::mesh_start:
            w.animationen.back()->always = true;
            w.animationen.back()->start(s.platform.ticks(), s.platform.ticks());
            break;
        case Change::mesh_stop:
            w.animationen.back()->always = false;
            break;
    }
}

// The result becomes part of the test's name, which gtest requires to be non-empty and unique, so
// a new Shape needs its own case here.
std::string shape_name(Shape s) {
    switch (s) {
        case Shape::tiles_by_pos:
            return "tiles_by_pos";
        case Shape::boxes_at_origin:
            return "boxes_at_origin";
        case Shape::terrain_at_origin:
            return "terrain_at_origin";
    }
    return "";
}

class FrameGround : public ::testing::TestWithParam<Shape> {};

TEST_P(FrameGround, GivesThePlainLoopsResultsWhileScriptsAndAnimationsChangeTheLevel) {
    TempDir dir("umo-frame-ground");
    write_text(dir.file("messages.txt"), "moved\n");
    int accepted = 0, refused = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Side fast(dir), plain(dir);
        // The two levels share a seed and build equal worlds. The plan has a seed of its own and
        // never builds; it draws each change and step once, and the result is applied to both
        // sides.
        Level fast_level(seed, GetParam()), plain_level(seed, GetParam()),
            plan(seed * 7919, GetParam());
        fast_level.build(fast.world, fast.platform);
        plain_level.build(plain.world, plain.platform);
        fast.animation = std::make_unique<TAnimationAction>(fast.world, fast.platform);
        plain.animation = std::make_unique<TAnimationAction>(plain.world, plain.platform);
        Tphysicengine physics(fast.world);
        // Kept for the whole run of a seed, as the physics is, so what they hold has to follow the
        // changes of all 200 frames.
        Walkers walkers;
        Tphysicengine plain_steps(plain.world);  // jumper and back only
        PlainGround plain_ground(plain.world);
        std::vector<double> steps;
        for (int frame = 0; frame < 200; ++frame) {
            for (const Change& c : plan.changes(static_cast<int>(fast.world.objekte.size()))) {
                apply(c, fast);
                apply(c, plain);
            }
            fast.platform.advance(17);
            plain.platform.advance(17);
            fast.animation->action();
            plain.animation->action();
            // The player and the walkers take a step, as the keys and the enemies do.
            std::vector<int32_t> movers = {0};
            // The plain scan gives the reference order, player first and then ascending index.
            // Order counts because a mover may itself be ground for one that comes later.
            for (size_t i = 1; i < plain.world.objekte.size(); ++i) {
                if (plain.world.objekte[i]->wall) movers.push_back(static_cast<int32_t>(i));
            }
            plan.walk(steps, movers.size());
            for (size_t k = 0; k < movers.size(); ++k) {
                for (World* w : {&fast.world, &plain.world}) {
                    TObjekt& o = *w->objekte[static_cast<size_t>(movers[k])];
                    o.pos[0] += steps[2 * k];
                    o.pos[2] += steps[2 * k + 1];
                    w->objekt_moved(movers[k]);
                }
            }

            std::vector<int32_t> fast_order = {0};
            // Entries without the wall flag are dropped before comparing, so the list may hold too
            // many objects, but it must miss none, repeat none and keep ascending order.
            for (const int32_t i : walkers.of(fast.world)) {
                if (fast.world.objekte[static_cast<size_t>(i)]->wall) fast_order.push_back(i);
            }
            ASSERT_EQ(fast_order, movers) << "frame " << frame;
            // One mover goes through Height, jumper and back on both sides before the next begins,
            // since its new place can change the ground the next one finds. The face is compared
            // right after Height, so a difference is reported at the walker where it first shows.
            for (const int32_t ac : movers) {
                physics.Height(ac);
                plain_ground.Height(ac);
                ASSERT_EQ(physics.eck, plain_ground.eck) << "frame " << frame << " walker " << ac;
                physics.jumper(ac);
                plain_steps.jumper(ac);
                physics.back(ac);
                plain_steps.back(ac);
                const bool ok = plain.world.objekte[static_cast<size_t>(ac)]->complete;
                accepted += ok;
                refused += !ok;
            }
            test::expect_same_world(fast.world, plain.world, frame);
            // A fatal assertion in a helper leaves only that helper, so the test has to stop
            // itself here.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Guards against levels where little happens. The player alone takes at most 12 * 200 = 2400
    // steps, so passing 5000 needs walkers that find ground as well; the second bound makes sure
    // that refused steps were compared too.
    EXPECT_GT(accepted, 5000);
    EXPECT_GT(refused, 100);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameGround,
                         ::testing::Values(Shape::tiles_by_pos, Shape::boxes_at_origin,
                                           Shape::terrain_at_origin),
                         [](const auto& info) { return shape_name(info.param); });

}  // namespace
}  // namespace umo::test
