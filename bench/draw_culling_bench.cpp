// The frame renderer's draw step with and without leaving out the objects
// that cannot reach the screen, on the demo and on two levels made from it: a
// hundred demos side by side, and the demo with 10 000 small objects so far
// away that no view reaches them. Each level is played at 320 x 180 with
// nobody at the controls; trials of each way alternate, and every figure is
// the range over the trials. The last pictures of both ways must be the same
// bytes (and those of the far level those of the demo).
//
//   bench_draw_culling_bench            plays the three levels
//   bench_draw_culling_bench --write DIR   only writes them into DIR/demo,
//                                 DIR/hundred and DIR/far (for timedemo)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/form2.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "frame_capture.h"
#include "level_run.h"
#include "render/orender.h"
#include "scene/game_file.h"
#include "step_clock.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 180;
constexpr int kWarmFrames = 20;
constexpr int kTrialFrames = 40;
constexpr int kTrials = 4;
constexpr int kFarObjects = 10000;

void edit_level(const fs::path& dir, void (*edit)(GameFile&)) {
    Random random(0);
    GameFile g = read_game_file((dir / "game.umg").string(), random);
    edit(g);
    write_bytes_file((dir / "game.umg").string(), write_game_file(g));
}

// Ninety-nine more copies of every level object on a 10 x 10 plan around the
// original, 100 apart along x and 25 along z.
void hundred_demos(GameFile& g) {
    const size_t level = g.objekte.size();
    for (int copy = 1; copy < 100; ++copy) {
        const double dx = 100.0 * (copy % 10 - 5), dz = 25.0 * (copy / 10 - 5);
        for (size_t i = 1; i < level; ++i) {
            auto o = std::make_unique<TObjekt>(*g.objekte[i]);
            o->pos[0] += dx;
            o->pos[2] += dz;
            g.objekte.push_back(std::move(o));
        }
    }
}

// A small lit, textured box; its points around its position.
void make_box(TObjekt& o) {
    for (int k = 0; k < 8; ++k)
        o.addpunkt(k & 1 ? 0.2 : -0.2, k & 2 ? 0.2 : -0.2, k & 4 ? 0.2 : -0.2);
    const int32_t quads[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                 {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    for (const auto& q : quads) {
        o.flache.push_back({Corner{q[0], 0, 0}, Corner{q[1], 1000, 0}, Corner{q[2], 1000, 1000}});
        o.flache.push_back({Corner{q[0], 0, 0}, Corner{q[2], 1000, 1000}, Corner{q[3], 0, 1000}});
        o.flachnormals.push_back({0, 1, 0});
        o.flachnormals.push_back({0, 1, 0});
    }
}

// 10 000 boxes after the level's objects, in a square 5 000 to 5 400 along x
// from everything: beyond the far plane of every view.
void far_objects(GameFile& g) {
    Random random(0);
    for (int k = 0; k < kFarObjects; ++k) {
        auto o = std::make_unique<TObjekt>(random);
        make_box(*o);
        o->name = "Fern." + std::to_string(k);
        o->listed = true;
        o->texture = k % static_cast<int>(std::max<size_t>(g.texturen.size(), 1));
        o->setpos(5000 + 4.0 * (k % 100), 0, 4.0 * (k / 100) - 200);
        g.objekte.push_back(std::move(o));
    }
}

void write_levels(const fs::path& dir) {
    for (const char* name : {"demo", "hundred", "far"}) {
        demo::write_demo_level((dir / name).string());
        write_demo_actors((dir / name).string());
    }
    edit_level(dir / "hundred", hundred_demos);
    edit_level(dir / "far", far_objects);
}

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

struct Range {
    double lo = 1e300, hi = 0;
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

struct Way {
    Range draw_ms, fps;
    std::vector<uint8_t> picture;
};

// kTrialFrames frames; the draw step's mean and the frames a second.
void trial(LevelRun& run, bool culling, Way& way) {
    run.form().orender()->view_culling = culling;
    StepClock clock;
    run.form().set_step_timer(&clock);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTrialFrames; ++i) {
        if (i + 1 == kTrialFrames) {
            run.platform().before_swap = [&] {
                way.picture = read_back_buffer_rgb(kWidth, kHeight);
            };
        }
        run.run_frame();
        run.run_pending_calls();
    }
    const double ms = ms_since(start);
    run.platform().before_swap = nullptr;
    run.form().set_step_timer(nullptr);
    way.draw_ms.add(clock.mean_ms(FrameStep::draw, kTrialFrames));
    way.fps.add(kTrialFrames * 1000.0 / ms);
}

// The last picture with culling, to compare with other levels.
std::vector<uint8_t> bench_level(const fs::path& dir, const char* what) {
    LevelRun run(dir.string(), kWidth, kHeight, {});
    for (int i = 0; i < kWarmFrames; ++i) {
        run.run_frame();
        run.run_pending_calls();
    }
    Way all, culled;
    for (int t = 0; t < kTrials; ++t) {
        trial(run, false, all);
        trial(run, true, culled);
    }
    std::printf(
        "%-28s objects %6zu  draw ms: all %7.3f-%7.3f  culled %7.3f-%7.3f  "
        "fps: all %6.1f-%6.1f  culled %6.1f-%6.1f  same pictures %s\n",
        what, run.form().world().objekte.size(), all.draw_ms.lo, all.draw_ms.hi, culled.draw_ms.lo,
        culled.draw_ms.hi, all.fps.lo, all.fps.hi, culled.fps.lo, culled.fps.hi,
        all.picture == culled.picture ? "yes" : "NO");
    return culled.picture;
}

}  // namespace
}  // namespace umo

int main(int argc, char** argv) {
    using namespace umo;
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        write_levels(argv[2]);
        return 0;
    }
    const test::TempDir temp("umo-draw-culling-bench");
    write_levels(temp.path());
    std::printf("at %d x %d, %d frames a trial, %d trials of each way\n", kWidth, kHeight,
                kTrialFrames, kTrials);
    const std::vector<uint8_t> demo = bench_level(temp.path() / "demo", "demo");
    bench_level(temp.path() / "hundred", "a hundred demos");
    const std::vector<uint8_t> far =
        bench_level(temp.path() / "far", "demo and 10 000 far objects");
    std::printf("the far level's picture is the demo's: %s\n", far == demo ? "yes" : "NO");
    return 0;
}
