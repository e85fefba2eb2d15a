// The ground lookup through each object's face grid against the plain loop
// over every face of every ground object, side by side on random levels for
// many frames: same positions, ground heights, fall state, last face and
// sector, bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "player/physicengine.h"
#include "player/plain_ground.h"
#include "player/same_world.h"
#include "scene/world.h"

namespace umo::test {
namespace {

// Equal as stored: NaN equals NaN, 0 and -0 differ.
// Both sides draw from their own generator with the same seed and make the
// same calls, so both levels and both runs are the same.
class RandomLevel {
  public:
    explicit RandomLevel(uint64_t seed) : rng_(seed) {}

    int walkers = 0;

    void build(World& w) {
        w.add_objekt();  // the player
        const int grounds = pick(2, 7);
        for (int k = 0; k < grounds; ++k) add_ground(w);
        walkers = pick(1, 4);
        for (int k = 0; k < walkers; ++k) {
            TObjekt& walker = w.add_objekt();
            walker.wall = true;
            // A walker may be ground itself, moved by the physics between lookups.
            if (chance(0.3)) {
                walker.boden = true;
                add_face(walker);
                add_face(walker);
            }
        }
        for (size_t i = 0; i < w.objekte.size(); ++i) {
            TObjekt& o = *w.objekte[i];
            if (i != 0 && !o.wall) continue;
            o.pos[0] = o.altx = quarter(0, 24);
            o.pos[2] = o.alty = quarter(0, 24);
            o.pos[1] = i == 0 ? 1 : 0;
        }
    }

    // A mesh animation on one ground object and a transform animation that
    // carries another about.
    void animate(World& w, const Platform& platform) {
        TObjekt& morphed = *w.objekte[1];
        morphed.name = "morphed";
        TAnimation& m = w.add_animation();
        m.objekt = "morphed";
        m.art = 2;
        m.always = true;
        m.keys = {600, 0};
        m.fade = {0, 0};
        for (int key = 0; key < 2; ++key) {
            std::vector<realo> pose = morphed.punkte;
            for (realo& p : pose) {
                p.x += key * 0.5;
                p.y += key * uniform(-0.3, 0.3);
            }
            m.punkte.push_back(pose);
        }
        TObjekt& carried = *w.objekte[2];
        carried.name = "carried";
        TAnimation& t = w.add_animation();
        t.objekt = "carried";
        t.art = 1;
        t.always = true;
        t.pingpong = true;
        t.keys = {800, 0};
        t.fade = {0, 0};
        t.pos = {{carried.pos[0] + 3, carried.pos[1] + 0.25, carried.pos[2] - 2, 0, 0, 0},
                 carried.pos};
        for (const auto& a : w.animationen) a->start(platform.ticks(), platform.ticks());
    }

    // What scripts, the keyboard and the enemies do between two physics
    // steps, announced as their writers do.
    void change(World& w, int ground_objects) {
        if (chance(0.15)) {
            const int32_t i = pick_ground(ground_objects);
            TObjekt& g = *w.objekte[static_cast<size_t>(i)];
            g.boden = !g.boden;
            w.objekt_flagged(i);
        }
        if (chance(0.1)) {
            const int32_t i = pick_ground(ground_objects);
            TObjekt& g = *w.objekte[static_cast<size_t>(i)];
            g.pos[0] += quarter(-2, 2);
            g.pos[2] += quarter(-2, 2);
            g.pos[1] += quarter(-1, 1) * 0.25;
            w.objekt_moved(i);
        }
        if (chance(0.05)) {
            // A point moved in place.
            const int32_t i = pick_ground(ground_objects);
            TObjekt& g = *w.objekte[static_cast<size_t>(i)];
            if (!g.punkte.empty()) {
                realo& p = g.punkte[static_cast<size_t>(pick(0, int(g.punkte.size()) - 1))];
                p.x += quarter(-3, 3);
                p.z += quarter(-3, 3);
                p.y += uniform(-0.5, 0.5);
                ++g.mesh_serial;
                w.objekt_moved(i);
            }
        }
        if (chance(0.03)) {
            const int32_t i = pick_ground(ground_objects);
            add_face(*w.objekte[static_cast<size_t>(i)]);
            w.objekt_moved(i);
        }
        for (size_t i = 0; i < w.objekte.size(); ++i) {
            TObjekt& o = *w.objekte[i];
            if (i != 0 && !o.wall) continue;
            if (chance(0.2)) {
                // Exactly onto a corner in world coordinates, where rounding
                // between world and object coordinates decides.
                put_on_corner(o, ground(w, ground_objects));
            } else if (chance(0.3)) {
                // Exactly onto a lattice point: the corners and edges of faces.
                o.pos[0] = quarter(-1, 25);
                o.pos[2] = quarter(-1, 25);
            } else {
                o.pos[0] += uniform(-0.3, 0.3);
                o.pos[2] += uniform(-0.3, 0.3);
            }
            if (chance(0.05)) o.jumpimp = uniform(0.05, 0.3);
            if (chance(0.01)) o.pos[0] = kOdd[pick(0, 3)];
            w.objekt_moved(static_cast<int64_t>(i));
        }
    }

  private:
    static constexpr double kOdd[4] = {std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(), 1e200};

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    bool chance(double p) { return uniform(0, 1) < p; }
    // A multiple of 0.25: sums of these are exact, so points land on edges.
    double quarter(int lo, int hi) { return pick(lo * 4, hi * 4) * 0.25; }
    int32_t pick_ground(int ground_objects) { return pick(1, ground_objects); }
    TObjekt& ground(World& w, int ground_objects) {
        return *w.objekte[static_cast<size_t>(pick_ground(ground_objects))];
    }

    void put_on_corner(TObjekt& o, const TObjekt& g) {
        if (g.flache.empty()) return;
        const Face& f = g.flache[static_cast<size_t>(pick(0, int(g.flache.size()) - 1))];
        const auto n = static_cast<size_t>(f[static_cast<size_t>(pick(0, 2))].point);
        if (n < 1 || n > g.punkte.size()) return;
        const realo& p = g.punkte[n - 1];
        o.pos[0] = p.x + g.pos[0];
        o.pos[2] = p.z + g.pos[2];
        if (chance(0.5)) o.pos[0] = std::nextafter(o.pos[0], chance(0.5) ? 1e9 : -1e9);
    }

    // A terrain patch of lattice cells, some random triangles over it (some
    // vertical, some naming missing points) and, rarely, corners that are not
    // finite or far away; placed by its position or at the origin.
    void add_ground(World& w) {
        TObjekt& g = w.add_objekt();
        g.boden = chance(0.85);
        g.sector = pick(0, 9);
        g.setpos(quarter(0, 12), quarter(-1, 1) * 0.5, quarter(0, 12));
        if (chance(0.3)) {
            // Offsets that world and object coordinates cannot both hold exactly.
            g.pos[0] += uniform(0, 1);
            g.pos[2] += uniform(0, 1);
        }
        const int cols = pick(1, 24), rows = pick(1, 24);
        const double cell = pick(1, 4) * 0.25;
        const double base = uniform(-1, 1);
        for (int z = 0; z <= rows; ++z) {
            for (int x = 0; x <= cols; ++x) {
                g.punkte.push_back({x * cell, base + uniform(-0.15, 0.15), z * cell});
            }
        }
        for (int z = 0; z < rows; ++z) {
            for (int x = 0; x < cols; ++x) {
                const int32_t a = z * (cols + 1) + x + 1, b = a + 1, c = a + cols + 2,
                              d = a + cols + 1;
                g.flache.push_back({Corner{a}, Corner{b}, Corner{c}});
                g.flache.push_back({Corner{a}, Corner{c}, Corner{d}});
            }
        }
        const int extra = pick(0, 30);
        for (int k = 0; k < extra; ++k) add_face(g);
        if (chance(0.3)) {
            // Left at the origin, its points where they stand in the world.
            for (realo& p : g.punkte) p = {p.x + g.pos[0], p.y + g.pos[1], p.z + g.pos[2]};
            g.setpos(0, 0, 0);
            ++g.mesh_serial;
        }
    }

    void add_face(TObjekt& g) {
        Face f;
        for (Corner& c : f) {
            if (chance(0.5) || g.punkte.empty()) {
                realo p{quarter(-2, 10), uniform(-2, 2), quarter(-2, 10)};
                if (chance(0.02)) p.x = kOdd[pick(0, 3)];
                if (chance(0.02)) p.z = kOdd[pick(0, 3)];
                g.punkte.push_back(p);
                c.point = static_cast<int32_t>(g.punkte.size());
            } else {
                c.point = pick(1, static_cast<int>(g.punkte.size()));
            }
            if (chance(0.03)) c.point = chance(0.5) ? 0 : 100000;
        }
        const auto first = static_cast<size_t>(f[0].point);
        if (chance(0.1) && first >= 1 && first <= g.punkte.size()) {
            // A vertical face: its projection is a line.
            const realo a = g.punkte[first - 1];
            g.punkte.push_back({a.x, a.y + 1, a.z});
            f[1].point = static_cast<int32_t>(g.punkte.size());
        }
        g.flache.push_back(f);
    }

    std::mt19937_64 rng_;
};

TEST(GroundLookup, GivesThePlainLoopsResultsOnRandomLevels) {
    constexpr int kFrames = 300;
    int found_faces = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World fast_world, plain_world;
        RandomLevel fast_level(seed), plain_level(seed);
        fast_level.build(fast_world);
        plain_level.build(plain_world);
        FakePlatform fast_clock, plain_clock;
        fast_clock.set_ticks(7000);
        plain_clock.set_ticks(7000);
        fast_level.animate(fast_world, fast_clock);
        plain_level.animate(plain_world, plain_clock);
        TAnimationAction fast_anim(fast_world, fast_clock), plain_anim(plain_world, plain_clock);
        Tphysicengine physics(fast_world);
        Tphysicengine plain_steps(plain_world);  // jumper and back only
        PlainGround plain(plain_world);
        const int grounds = static_cast<int>(fast_world.objekte.size()) - 1 - fast_level.walkers;
        int last_eck = physics.eck;
        for (int frame = 0; frame < kFrames; ++frame) {
            fast_level.change(fast_world, grounds);
            plain_level.change(plain_world, grounds);
            fast_clock.advance(17);
            plain_clock.advance(17);
            fast_anim.action();
            plain_anim.action();
            for (size_t i = 0; i < fast_world.objekte.size(); ++i) {
                if (i != 0 && !fast_world.objekte[i]->wall) continue;
                const auto ac = static_cast<int32_t>(i);
                physics.Height(ac);
                plain.Height(ac);
                ASSERT_EQ(physics.eck, plain.eck) << "frame " << frame << " walker " << i;
                found_faces += physics.eck != last_eck;
                last_eck = physics.eck;
                physics.jumper(ac);
                plain_steps.jumper(ac);
                physics.back(ac);
                plain_steps.back(ac);
            }
            test::expect_same_world(fast_world, plain_world, frame);
            if (HasFatalFailure()) return;
        }
    }
    // The levels did put walkers over many different faces.
    EXPECT_GT(found_faces, 1000);
}

}  // namespace
}  // namespace umo::test
