// One frame's physics (Height, jumper, back for the player and 20 enemies) on
// generated grounds of growing size. Then a ground of 180 000 faces that a
// mesh animation reshapes every frame, next to the plain loop over every
// face. Prints figures; not a test.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "player/physicengine.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace {

using umo::Corner;
using umo::TObjekt;
using umo::World;

constexpr int kEnemies = 20;

// Gentle rolling ground: neighbouring cells differ by far less than a step.
double ground_height(int x, int z) {
    return 0.1 * std::sin(x * 0.3) + 0.1 * std::cos(z * 0.2);
}

// A ground of rows x cols unit cells, two faces each; one object per row of
// cells, ten rows to a sector, as a level's floor tiles would be.
void add_ground(World& world, int rows, int cols) {
    for (int r = 0; r < rows; ++r) {
        TObjekt& g = world.add_objekt();
        g.boden = true;
        g.sector = r / 10;
        for (int z = r; z <= r + 1; ++z) {
            for (int x = 0; x <= cols; ++x) g.addpunkt(x, ground_height(x, z), z);
        }
        const int32_t row = cols + 1;
        for (int32_t x = 0; x < cols; ++x) {
            const int32_t a = x + 1, b = x + 2, c = row + x + 2, d = row + x + 1;
            g.flache.push_back({Corner{a}, Corner{b}, Corner{c}});
            g.flache.push_back({Corner{a}, Corner{c}, Corner{d}});
        }
    }
}

// The player and the enemies spread over the ground, standing on it.
void place_walkers(World& world, int rows, int cols) {
    for (int i = 0; i <= kEnemies; ++i) {
        TObjekt& o = i == 0 ? *world.objekte[0] : world.add_objekt();
        o.wall = i > 0;
        const double x = 0.5 + (cols - 1) * ((i * 7) % (kEnemies + 1)) / double(kEnemies + 1);
        const double z = 0.5 + (rows - 1) * i / double(kEnemies + 1);
        o.pos[0] = o.altx = x;
        o.pos[2] = o.alty = z;
        o.mz = ground_height(int(x), int(z));
        o.pos[1] = o.mz + (i == 0 ? 1.0 : 0.0);
    }
}

void run(int rows, int cols) {
    World world;
    world.add_objekt();
    add_ground(world, rows, cols);
    const auto first_walker = static_cast<int32_t>(world.objekte.size());
    place_walkers(world, rows, cols);
    umo::Tphysicengine physics(world);

    const auto step = [&](int32_t ac, int frame) {
        TObjekt& o = *world.objekte[static_cast<size_t>(ac)];
        o.pos[0] += (frame % 40 < 20) ? 0.02 : -0.02;  // walk back and forth
        physics.Height(ac);
        physics.jumper(ac);
        physics.back(ac);
    };
    const auto frame_once = [&](int frame) {
        step(0, frame);
        for (int32_t ac = first_walker; ac < first_walker + kEnemies; ++ac) step(ac, frame);
    };

    using clock = std::chrono::steady_clock;
    int frames = 0;
    const auto start = clock::now();
    auto elapsed = clock::duration::zero();
    while (frames < 5 || elapsed < std::chrono::milliseconds(300)) {
        frame_once(frames++);
        elapsed = clock::now() - start;
    }
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count() / frames;
    int accepted = world.objekte[0]->complete ? 1 : 0;
    for (const auto& o : world.objekte) accepted += o->wall && o->complete ? 1 : 0;
    std::printf(
        "physics frame, player + %d enemies, %7d faces (%d objects): %9.3f ms/frame, "
        "%7.2f ns per face test, %d/%d positions accepted, %d frames\n",
        kEnemies, rows * cols * 2, rows, ms, ms * 1e6 / ((kEnemies + 1.0) * rows * cols * 2),
        accepted, kEnemies + 1, frames);
}

// The ground lookup as it is written, over every face of every ground
// object: what the physics must not be slower than.
bool plain_ground_found(const World& world, const TObjekt& o, int32_t& eck) {
    bool found = false;
    for (size_t gi = 1; gi < world.objekte.size(); ++gi) {
        const TObjekt& g = *world.objekte[gi];
        if (!g.boden) continue;
        for (size_t j = 0; j < g.flache.size(); ++j) {
            umo::realo p[3];
            bool ok = true;
            for (size_t k = 0; k < 3 && ok; ++k) {
                const int32_t n = g.flache[j][k].point;
                ok = n >= 1 && static_cast<size_t>(n) <= g.punkte.size();
                if (!ok) break;
                const umo::realo& q = g.punkte[static_cast<size_t>(n) - 1];
                p[k] = {q.x + g.pos[0], q.y + g.pos[1], q.z + g.pos[2]};
            }
            if (!ok) continue;
            if (!umo::Tphysicengine::point_in_triangle_xz(o.pos[0], o.pos[2], p[0], p[1], p[2]))
                continue;
            eck = static_cast<int32_t>(j);
            found = true;
            umo::Tphysicengine::ray_hit_distance({0, 1, 0}, {o.pos[0], -500.0, o.pos[2]}, p[0],
                                                 p[1], p[2]);
        }
    }
    return found;
}

// The least an index updated in place must do when every point moved: find
// each face's new x-z bounds (then it would still move faces between cells).
double face_bounds_pass(const TObjekt& g, std::vector<double>& bounds) {
    bounds.resize(g.flache.size() * 4);
    double sum = 0;
    for (size_t j = 0; j < g.flache.size(); ++j) {
        double x0 = 1e300, z0 = 1e300, x1 = -1e300, z1 = -1e300;
        for (const Corner& c : g.flache[j]) {
            if (c.point < 1 || static_cast<size_t>(c.point) > g.punkte.size()) continue;
            const umo::realo& p = g.punkte[static_cast<size_t>(c.point) - 1];
            x0 = std::min(x0, p.x);
            z0 = std::min(z0, p.z);
            x1 = std::max(x1, p.x);
            z1 = std::max(z1, p.z);
        }
        bounds[j * 4] = x0;
        bounds[j * 4 + 1] = z0;
        bounds[j * 4 + 2] = x1;
        bounds[j * 4 + 3] = z1;
        sum += x1 - x0;
    }
    return sum;
}

// One ground object of rows x cols cells whose mesh animation lifts and
// lowers its points every frame; walkers (the player first) query it.
void run_reshaped(int rows, int cols, int walkers) {
    World world;
    umo::FakePlatform platform;
    world.add_objekt();
    TObjekt& g = world.add_objekt();
    g.boden = true;
    g.name = "reshaped";
    for (int z = 0; z <= rows; ++z) {
        for (int x = 0; x <= cols; ++x) g.addpunkt(x, ground_height(x, z), z);
    }
    const int32_t row = cols + 1;
    for (int32_t z = 0; z < rows; ++z) {
        for (int32_t x = 0; x < cols; ++x) {
            const int32_t a = z * row + x + 1, b = a + 1, c = a + row + 1, d = a + row;
            g.flache.push_back({Corner{a}, Corner{b}, Corner{c}});
            g.flache.push_back({Corner{a}, Corner{c}, Corner{d}});
        }
    }
    umo::TAnimation& a = world.add_animation();
    a.objekt = g.name;
    a.art = 2;
    a.always = true;
    a.keys = {1000, 0};
    a.fade = {0, 0};
    for (int key = 0; key < 2; ++key) {
        std::vector<umo::realo> pose = g.punkte;
        for (umo::realo& p : pose) p.y += key * 0.05;
        a.punkte.push_back(pose);
    }
    umo::start_now(a, platform);
    umo::TAnimationAction animationaction(world, platform);
    std::vector<int32_t> who;
    for (int i = 0; i < walkers; ++i) {
        TObjekt& o = i == 0 ? *world.objekte[0] : world.add_objekt();
        o.wall = i > 0;
        o.pos[0] = o.altx = 0.5 + (cols - 1) * ((i * 7) % walkers) / double(walkers);
        o.pos[2] = o.alty = 0.5 + (rows - 1) * i / double(walkers);
        o.mz = ground_height(int(o.pos[0]), int(o.pos[2]));
        o.pos[1] = o.mz + (i == 0 ? 1.0 : 0.0);
        who.push_back(i == 0 ? 0 : static_cast<int32_t>(world.objekte.size()) - 1);
    }
    umo::Tphysicengine physics(world);

    using clock = std::chrono::steady_clock;
    const auto timed = [&](auto&& query) {
        int frames = 0;
        auto spent = clock::duration::zero();
        const auto start = clock::now();
        while (frames < 5 || clock::now() - start < std::chrono::milliseconds(600)) {
            platform.advance(16);
            animationaction.action();  // not timed: the reshaping is the animation's
            const auto t = clock::now();
            for (const int32_t ac : who) query(ac, frames);
            spent += clock::now() - t;
            ++frames;
        }
        return std::chrono::duration<double, std::milli>(spent).count() / frames;
    };
    int32_t eck = 0;
    int found = 0;
    const double plain_ms = timed([&](int32_t ac, int) {
        found += plain_ground_found(world, *world.objekte[static_cast<size_t>(ac)], eck);
    });
    const double ms = timed([&](int32_t ac, int frame) {
        TObjekt& o = *world.objekte[static_cast<size_t>(ac)];
        o.pos[0] += (frame % 40 < 20) ? 0.02 : -0.02;
        physics.Height(ac);
        physics.jumper(ac);
        physics.back(ac);
    });
    std::vector<double> bounds;
    double sum = 0;
    const double bounds_ms = timed([&](int32_t ac, int) {
        if (ac == 0) sum += face_bounds_pass(g, bounds);
    });
    std::printf(
        "reshaped every frame, %7d faces, %2d walkers: physics %8.3f ms/frame, plain loop "
        "%8.3f ms/frame (%.2fx); new face bounds alone %7.3f ms/frame%s\n",
        rows * cols * 2, walkers, ms, plain_ms, ms / plain_ms, bounds_ms,
        found > 0 && sum > 0 ? "" : " (no ground found)");
}

}  // namespace

int main() {
    // 1 000, 10 000 and 100 000 faces.
    run(10, 50);
    run(50, 100);
    run(100, 500);
    // 180 000 faces, for the player alone and with 20 enemies.
    run_reshaped(300, 300, 1);
    run_reshaped(300, 300, 21);
    return 0;
}
