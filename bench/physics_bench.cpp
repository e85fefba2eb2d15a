// One frame's physics (Height, jumper, back for the player and 20 enemies) on
// generated grounds of growing size. Prints figures; not a test.

#include <chrono>
#include <cmath>
#include <cstdio>

#include "player/physicengine.h"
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

}  // namespace

int main() {
    // 1 000, 10 000 and 100 000 faces.
    run(10, 50);
    run(50, 100);
    run(100, 500);
    return 0;
}
