// The frame's own work (every step but draw and swap) as the number of
// objects grows: levels of 500, 5 000 and 50 000 small objects over 100
// sectors, most of them ground, with a texture pack so that the streaming
// runs, played through the runtime's start-up and frames. The ground comes
// in the shapes levels are written in: tiles of two faces and boxes of
// twelve placed by their position, boxes left at the origin with their
// points where they stand, and a terrain of 324 tiles of 968 faces at the
// origin against one tile of 512. Each level has 50 transform animations
// and 20 zombies walking up to the player, whatever its size. Every size
// plays the same frames of the game. The own work is given as played (at
// 50 000 objects a frame begins after a draw far longer than at 500, which
// leaves little of the frame's own data in the caches), after the caches
// were swept (every other frame, so that each size starts as cold). Prints
// figures; not a test.
//
// With a directory argument the levels are kept there (DIR/<shape>_N), for
// umo-tool timedemo; a second argument plays only that shape (tiles,
// boxes_by_pos, boxes_at_origin or terrain).

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/step_timer.h"
#include "common/game_data_dir.h"
#include "core/random.h"
#include "scene/world.h"
#include "support/temp_dir.h"
#include "tools/level_run.h"
#include "tools/step_clock.h"
#include "writers/binary_writer.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"

namespace {

using namespace umo;
namespace fs = std::filesystem;

constexpr int kSectors = 100;
constexpr int kZombies = 20;
constexpr int kAnimations = 50;
constexpr int kWarmFrames = 120;
constexpr int kTimedFrames = 200;
constexpr size_t kSweepBytes = size_t{256} << 20;

// The shapes of level the benchmark plays: unit tiles of two faces placed
// by their position; boxes of twelve faces placed by their position, or left
// at the origin with their points where they stand in the world; a terrain
// of tiles of 968 faces at the origin, played against one tile of 512.
enum class Shape { tiles, boxes_by_pos, boxes_at_origin, terrain };

constexpr const char* shape_name(Shape s) {
    switch (s) {
        case Shape::tiles:
            return "tiles of 2 faces, by pos";
        case Shape::boxes_by_pos:
            return "boxes of 12 faces, by pos";
        case Shape::boxes_at_origin:
            return "boxes of 12 faces at the origin";
        case Shape::terrain:
            return "terrain tiles at the origin";
    }
    return "";
}

constexpr const char* shape_dir(Shape s) {
    switch (s) {
        case Shape::tiles:
            return "tiles";
        case Shape::boxes_by_pos:
            return "boxes_by_pos";
        case Shape::boxes_at_origin:
            return "boxes_at_origin";
        case Shape::terrain:
            return "terrain";
    }
    return "";
}

// A single triangle in the plane y = 0 whose points are relative to the position. Corners name
// points from 1, and their other two values follow the point's x and z, with 1000 at the far edge.
std::unique_ptr<TObjekt> one_face(Random& random, double x, double z, double size) {
    auto o = std::make_unique<TObjekt>(random);
    o->setpos(x, 0, z);
    o->addpunkt(0, 0, 0);
    o->addpunkt(size, 0, 0);
    o->addpunkt(size, 0, size);
    o->flache.push_back({Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}});
    return o;
}

// A unit tile of two faces at (x, z), its mesh relative to its position.
std::unique_ptr<TObjekt> tile(Random& random, double x, double z) {
    auto o = one_face(random, x, z, 1);
    o->addpunkt(0, 0, 1);
    o->flache.push_back({Corner{1, 0, 0}, Corner{3, 1000, 1000}, Corner{4, 0, 1000}});
    return o;
}

// A box of twelve faces over x .. x + size, z .. z + size, its top at 0:
// placed there by its position, or at the origin with its points there.
std::unique_ptr<TObjekt> box(Random& random, double x, double z, double size, bool at_origin) {
    auto o = std::make_unique<TObjekt>(random);
    const double ox = at_origin ? x : 0, oz = at_origin ? z : 0;
    if (!at_origin) o->setpos(x, 0, z);
    for (int k = 0; k < 8; ++k) {
        o->addpunkt(ox + (k & 1 ? size : 0), k & 2 ? 0 : -size, oz + (k & 4 ? size : 0));
    }
    const int32_t quads[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                 {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    for (const auto& q : quads) {
        o->flache.push_back({Corner{q[0], 0, 0}, Corner{q[1], 1000, 0}, Corner{q[2], 1000, 1000}});
        o->flache.push_back({Corner{q[0], 0, 0}, Corner{q[2], 1000, 1000}, Corner{q[3], 0, 1000}});
    }
    return o;
}

// A terrain tile of n x n unit cells at the origin, its points where they
// stand in the world, from (x, z) on, gently rolling.
std::unique_ptr<TObjekt> terrain_tile(Random& random, double x, double z, int n) {
    auto o = std::make_unique<TObjekt>(random);
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c <= n; ++c) {
            const double px = x + c, pz = z + r;
            o->addpunkt(px, 0.05 * std::sin(px * 0.7) * std::cos(pz * 0.4), pz);
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int32_t a = r * (n + 1) + c + 1, b = a + 1, d = a + n + 1, e = d + 1;
            o->flache.push_back({Corner{a, 0, 0}, Corner{b, 1000, 0}, Corner{e, 1000, 1000}});
            o->flache.push_back({Corner{a, 0, 0}, Corner{e, 1000, 1000}, Corner{d, 0, 1000}});
        }
    }
    return o;
}

std::unique_ptr<TObjekt> ground_piece(Random& random, Shape shape, double x, double z) {
    switch (shape) {
        case Shape::tiles:
            return tile(random, x, z);
        case Shape::boxes_by_pos:
            return box(random, x, z, 1, false);
        case Shape::boxes_at_origin:
            return box(random, x, z, 1, true);
        case Shape::terrain:
            break;
    }
    return nullptr;
}

std::unique_ptr<TObjekt> scenery(Random& random, Shape shape, double x, double z) {
    switch (shape) {
        case Shape::tiles:
            return one_face(random, x, z, 0.2);
        case Shape::boxes_by_pos:
            return box(random, x, z, 0.2, false);
        case Shape::boxes_at_origin:
        case Shape::terrain:
            return box(random, x, z, 0.2, true);
    }
    return nullptr;
}

// The level's size: objects, or for the terrain the tiles of a side.
struct LevelSize {
    Shape shape;
    int count;
    int terrain_cells = 0;  // a terrain tile's cells a side
};

// Ground in rows, a band of rows to each sector (tiles or boxes of one unit,
// or terrain tiles); one level object in ten is scenery standing on them
// (for the terrain, as many as there are tiles); the zombie markers stand
// around the player in sector 1 and fifty of the scenery are animated doors.
GameFile level(Random& random, const LevelSize& size) {
    GameFile g;
    g.max_sector = kSectors - 1;
    auto player = std::make_unique<TObjekt>(random);
    player->name = "Player";
    g.objekte.push_back(std::move(player));
    const bool terrain = size.shape == Shape::terrain;
    const int level_objects = terrain ? 2 * size.count * size.count : size.count - 1 - kZombies;
    const int grounds = terrain ? size.count * size.count : level_objects * 9 / 10;
    const int step = terrain ? size.terrain_cells : 1;
    const int cols = terrain
                         ? size.count
                         : std::max(10, static_cast<int>(std::sqrt(static_cast<double>(grounds))));
    const int rows = (grounds + cols - 1) / cols;
    const int width = cols * step, depth = rows * step;
    const auto sector_of_z = [&](double z) {
        return static_cast<int>(z) * kSectors / std::max(depth, kSectors);
    };
    for (int k = 0; k < grounds; ++k) {
        const double x = k % cols * step, z = k / cols * step;
        auto t =
            terrain ? terrain_tile(random, x, z, step) : ground_piece(random, size.shape, x, z);
        t->boden = true;
        t->sector = sector_of_z(z);
        t->texture = t->sector;
        t->name = "ground_" + std::to_string(k);
        g.objekte.push_back(std::move(t));
    }
    const bool at_origin = size.shape == Shape::boxes_at_origin || terrain;
    for (int k = 0; k < level_objects - grounds; ++k) {
        const double x = std::fmod(k * 0.37 * step, width), z = std::fmod(k * 0.61 * step, depth);
        auto o = scenery(random, size.shape, x, z);
        o->sector = sector_of_z(z);
        o->texture = o->sector;
        o->name = k < kAnimations ? "door_" + std::to_string(k) : "rock_" + std::to_string(k);
        g.objekte.push_back(std::move(o));
    }
    // Near the far edge, over the ground written last.
    const double cx = width / 2.0 + 0.3, cz = depth - 6.4;
    for (int i = 0; i < kZombies; ++i) {
        const double bearing = 360.0 * i / kZombies + 7;
        const double r = bearing * 3.14159265358979 / 180.0;
        auto m = std::make_unique<TObjekt>(random);
        m->wall = true;
        m->sector = 1;
        m->setpos(cx - 6 * std::sin(r), 0, std::max(0.5, cz - 6 * std::cos(r)));
        m->setrot(0, bearing, 0);
        g.objekte.push_back(std::move(m));
    }
    g.objekte[0]->setpos(cx, 1, cz);
    for (int i = 0; i < kAnimations && i < level_objects - grounds; ++i) {
        auto a = std::make_unique<TAnimation>(random);
        a->objekt = "door_" + std::to_string(i);
        a->art = 1;
        a->always = true;
        a->keys = {1000, 500, 0};
        a->fade = {0, 3, 0};
        // A door at the origin swings about the origin, one by pos about itself.
        const double x = at_origin ? 0 : std::fmod(i * 0.37, cols);
        const double z = at_origin ? 0 : std::fmod(i * 0.61, rows);
        a->pos = {{x, 1, z, 0, 90, 0}, {x + 0.5, 0.5, z, 0, 45, 0}, {x, 0, z, 0, 0, 0}};
        g.animationen.push_back(std::move(a));
    }
    for (int s = 0; s < kSectors; ++s) {
        auto t = std::make_unique<TTexture>();
        t->def = true;
        t->name = "set_" + std::to_string(s);
        t->pfad1 = "\\data\\t" + std::to_string(s) + ".jpg";
        g.texturen.push_back(std::move(t));
    }
    return g;
}

void write_level(const fs::path& dir, const LevelSize& size) {
    fs::create_directories(dir);
    bench::write_game_data_dir(dir);
    Random random;
    const GameFile g = level(random, size);
    write_bytes_file((dir / "game.umg").string(), write_game_file(g));
    write_bytes_file((dir / "messages.txt").string(), {});
    std::vector<std::vector<uint8_t>> entries;
    for (int s = 0; s < kSectors; ++s) {
        std::vector<uint8_t> rgb(8 * 8 * 3, static_cast<uint8_t>(s * 2));
        entries.push_back(write_jpeg(8, 8, rgb, 90));
    }
    write_bytes_file((dir / "textures.ums").string(), write_texture_pack(entries));
}

// Times each step of the frames it is installed for, the texture hand-over
// after a frame counting as streaming.
class FrameMeter : public StepTimer {
  public:
    void frame_began() override { clock_.frame_began(); }
    void step_ended(FrameStep step) override { clock_.step_ended(step); }
    template <typename Work>
    void hand_over(Work&& work) {
        const auto t = StepClock::Clock::now();
        work();
        clock_.add(FrameStep::streaming, StepClock::Clock::now() - t);
        ++frames_;
    }

    double mean_ms(FrameStep step) const { return clock_.mean_ms(step, frames_); }
    double own_ms() const {
        double sum = 0;
        for (size_t s = 0; s < kFrameSteps; ++s) {
            const auto step = static_cast<FrameStep>(s);
            if (step != FrameStep::draw && step != FrameStep::swap) sum += mean_ms(step);
        }
        return sum;
    }

  private:
    StepClock clock_;
    int frames_ = 0;
};

// Writes over more memory than the caches hold, so that the next frame
// starts with nothing of its own in them.
class CacheSweep {
  public:
    void run() {
        for (size_t i = 0; i < junk_.size(); i += 64) junk_[i] = static_cast<uint8_t>(junk_[i] + 1);
    }

  private:
    std::vector<uint8_t> junk_ = std::vector<uint8_t>(kSweepBytes, 0);
};

struct Figures {
    std::array<double, kFrameSteps> steps{};  // as played
    double own_ms = 0;
    double own_swept_ms = 0;  // after the caches were swept
    double physics_swept_ms = 0;
};

// The player is kept from dying, so that every size plays the same game: the
// zombies walk up and strike from the same frame on, whatever the level's
// size (with the player dead the game step stops, at a frame that differs
// with the level). Every other frame begins with the caches swept: a frame
// after a long draw begins without its own data in the caches, one after a
// short draw with it.
Figures play(const fs::path& dir, CacheSweep& sweep) {
    LevelRun run(dir.string(), 64, 48, InputRecord{});
    for (int i = 0; i < kWarmFrames; ++i) {
        run.form().world().life = 100;
        run.run_frame();
        run.run_pending_calls();
    }
    FrameMeter played, swept;
    for (int f = 0; f < kTimedFrames; ++f) {
        FrameMeter& meter = f % 2 == 0 ? played : swept;
        if (&meter == &swept) sweep.run();
        run.form().world().life = 100;
        run.form().set_step_timer(&meter);
        if (!run.run_frame()) break;
        meter.hand_over([&] { run.run_pending_calls(); });
    }
    run.form().set_step_timer(nullptr);
    Figures f;
    for (size_t s = 0; s < kFrameSteps; ++s) f.steps[s] = played.mean_ms(static_cast<FrameStep>(s));
    f.own_ms = played.own_ms();
    f.own_swept_ms = swept.own_ms();
    f.physics_swept_ms = swept.mean_ms(FrameStep::physics);
    return f;
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const test::TempDir temp("umo-frame-scale-bench");
    const fs::path root = argc > 1 ? fs::path(argv[1]) : temp.path();
    std::printf(
        "frame steps in ms per frame as played (mean of %d timed frames after %d warm-up "
        "frames, the player kept alive); own work as played and after the caches were swept "
        "(the other %d frames)\n",
        kTimedFrames / 2, kWarmFrames, kTimedFrames / 2);
    CacheSweep sweep;
    for (const Shape shape :
         {Shape::tiles, Shape::boxes_by_pos, Shape::boxes_at_origin, Shape::terrain}) {
        if (argc > 2 && std::strcmp(argv[2], shape_dir(shape)) != 0) continue;
        std::printf("%s\n%8s", shape_name(shape), "objects");
        for (size_t s = 0; s < kFrameSteps; ++s) {
            std::printf(" %10s", frame_step_name(static_cast<FrameStep>(s)));
        }
        std::printf(" %9s %9s\n", "own work", "swept");
        std::vector<LevelSize> sizes;
        if (shape == Shape::terrain) {
            sizes = {{shape, 1, 16}, {shape, 18, 22}};  // 512 faces, 324 x 968 faces
        } else {
            sizes = {{shape, 500}, {shape, 5000}, {shape, 50000}};
        }
        Figures first;
        for (const LevelSize& size : sizes) {
            const fs::path dir = root / (shape_dir(shape) + ("_" + std::to_string(size.count)));
            write_level(dir, size);
            const Figures f = play(dir, sweep);
            if (&size == &sizes.front()) first = f;
            std::printf("%8d", size.count);
            for (const double ms : f.steps) std::printf(" %10.4f", ms);
            const auto physics = static_cast<size_t>(FrameStep::physics);
            std::printf(
                " %9.4f %9.4f  (the first x: own work %.1f, swept %.1f; physics %.1f, swept "
                "%.1f)\n",
                f.own_ms, f.own_swept_ms, ratio(f.own_ms, first.own_ms),
                ratio(f.own_swept_ms, first.own_swept_ms),
                ratio(f.steps[physics], first.steps[physics]),
                ratio(f.physics_swept_ms, first.physics_swept_ms));
        }
    }
    return 0;
}
