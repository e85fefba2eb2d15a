// The frame's own work (every step but draw and swap) as the number of
// objects grows: levels of 500, 5 000 and 50 000 small objects over 100
// sectors, most of them ground tiles, with a texture pack so that the
// streaming runs, played through the runtime's start-up and frames. Each
// level has 50 transform animations and 20 zombies walking up to the
// player, whatever its size. Prints figures; not a test.
//
// With a directory argument the levels are kept there (DIR/objects_N), for
// umo-tool timedemo.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
using Clock = std::chrono::steady_clock;

constexpr int kSectors = 100;
constexpr int kZombies = 20;
constexpr int kAnimations = 50;
constexpr int kWarmFrames = 120;
constexpr double kBudgetMs = 4000;
constexpr int kMaxFrames = 400;
constexpr int kMinFrames = 20;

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
    o->boden = true;
    return o;
}

// Ground tiles in rows, a band of rows to each sector; one object in ten is
// scenery standing on the tiles; the zombie markers stand around the player
// in sector 1 and the doors are animated scenery.
GameFile level(Random& random, int objects) {
    GameFile g;
    g.max_sector = kSectors - 1;
    auto player = std::make_unique<TObjekt>(random);
    player->name = "Player";
    g.objekte.push_back(std::move(player));
    const int level_objects = objects - 1 - kZombies;
    const int tiles = level_objects * 9 / 10;
    const int cols = std::max(10, static_cast<int>(std::sqrt(static_cast<double>(tiles))));
    const int rows = (tiles + cols - 1) / cols;
    const auto sector_of_row = [&](int r) { return r * kSectors / std::max(rows, kSectors); };
    for (int k = 0; k < tiles; ++k) {
        auto t = tile(random, k % cols, k / cols);
        t->sector = sector_of_row(k / cols);
        t->texture = t->sector;
        t->name = "tile_" + std::to_string(k);
        g.objekte.push_back(std::move(t));
    }
    for (int k = 0; k < level_objects - tiles; ++k) {
        const double x = std::fmod(k * 0.37, cols), z = std::fmod(k * 0.61, rows);
        auto o = one_face(random, x, z, 0.2);
        o->sector = sector_of_row(static_cast<int>(z));
        o->texture = o->sector;
        o->name = k < kAnimations ? "door_" + std::to_string(k) : "rock_" + std::to_string(k);
        g.objekte.push_back(std::move(o));
    }
    const double cx = cols / 2.0 + 0.3, cz = 1.6;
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
    for (int i = 0; i < kAnimations; ++i) {
        auto a = std::make_unique<TAnimation>(random);
        a->objekt = "door_" + std::to_string(i);
        a->art = 1;
        a->always = true;
        a->keys = {1000, 500, 0};
        a->fade = {0, 3, 0};
        const double x = std::fmod(i * 0.37, cols), z = std::fmod(i * 0.61, rows);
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

void write_level(const fs::path& dir, int objects) {
    fs::create_directories(dir);
    bench::write_game_data_dir(dir);
    Random random;
    const GameFile g = level(random, objects);
    write_bytes_file((dir / "game.umg").string(), write_game_file(g));
    write_bytes_file((dir / "messages.txt").string(), {});
    std::vector<std::vector<uint8_t>> entries;
    for (int s = 0; s < kSectors; ++s) {
        std::vector<uint8_t> rgb(8 * 8 * 3, static_cast<uint8_t>(s * 2));
        entries.push_back(write_jpeg(8, 8, rgb, 90));
    }
    write_bytes_file((dir / "textures.ums").string(), write_texture_pack(entries));
}

struct Figures {
    std::array<double, kFrameSteps> steps{};
    int frames = 0;
    double own_ms() const {
        double sum = 0;
        for (size_t s = 0; s < kFrameSteps; ++s) {
            const auto step = static_cast<FrameStep>(s);
            if (step != FrameStep::draw && step != FrameStep::swap) sum += steps[s];
        }
        return sum;
    }
};

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

Figures play(const fs::path& dir) {
    LevelRun run(dir.string(), 64, 48, InputRecord{});
    for (int i = 0; i < kWarmFrames; ++i) {
        run.run_frame();
        run.run_pending_calls();
    }
    StepClock clock;
    run.form().set_step_timer(&clock);
    Figures f;
    const auto start = Clock::now();
    while (f.frames < kMinFrames || (ms_since(start) < kBudgetMs && f.frames < kMaxFrames)) {
        if (!run.run_frame()) break;
        const auto t = StepClock::Clock::now();
        run.run_pending_calls();
        clock.add(FrameStep::streaming, StepClock::Clock::now() - t);
        ++f.frames;
    }
    run.form().set_step_timer(nullptr);
    for (size_t s = 0; s < kFrameSteps; ++s) {
        f.steps[s] = clock.mean_ms(static_cast<FrameStep>(s), f.frames);
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const test::TempDir temp("umo-frame-scale-bench");
    const fs::path root = argc > 1 ? fs::path(argv[1]) : temp.path();
    std::printf("frame steps in ms per frame (mean of timed frames after %d warm-up frames)\n",
                kWarmFrames);
    std::printf("%8s", "objects");
    for (size_t s = 0; s < kFrameSteps; ++s) {
        std::printf(" %10s", frame_step_name(static_cast<FrameStep>(s)));
    }
    std::printf(" %10s %7s\n", "own work", "frames");
    double own_500 = 0;
    for (const int objects : {500, 5000, 50000}) {
        const fs::path dir = root / ("objects_" + std::to_string(objects));
        write_level(dir, objects);
        const Figures f = play(dir);
        if (objects == 500) own_500 = f.own_ms();
        std::printf("%8d", objects);
        for (const double ms : f.steps) std::printf(" %10.4f", ms);
        std::printf(" %10.4f %7d  (%.1fx the 500-object level)\n", f.own_ms(), f.frames,
                    own_500 > 0 ? f.own_ms() / own_500 : 0.0);
    }
    return 0;
}
