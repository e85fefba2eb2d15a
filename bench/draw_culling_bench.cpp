// The frame renderer's draw step with and without leaving out the objects
// that cannot reach the screen, on the demo and on levels made from it: a
// hundred demos on a 10 x 10 plan, a hundred side by side in a row across the
// view, and the demo with 10 000 small objects so far away that no view
// reaches them. Each level is played at 320 x 180 with nobody at the
// controls from the start, trials of each way alternating; the demo also along
// a recorded walk through its rooms, played whole each way. Every figure is
// the range over the trials. The far level's last picture must be the demo's.
// Then the demo with 10 000 boxes 100 000 away in every direction, drawn face
// by face or from lists, placed by their position or left at the origin with
// their points out there, against the demo alone.
//
// Then the order objects are drawn in: the demo along a walk through every
// room at 1920 x 1080 (LP_NUM_THREADS rasterizer threads, 2 unless set), each
// frame played and then drawn three more times each way, in the plain order
// and in the runtime's (opaque objects unblended and reordered), the two
// alternating which comes first; the least CPU time
// of the process (every thread) of each way from the start of a drawing until
// the rasterizer has finished it. Figures: the ratio of the two per frame
// (median, 90th percentile, max) and each way's median, per room and in all,
// and the frames whose ratio is above 1.05.
//
//   bench_draw_culling_bench               plays the levels
//   bench_draw_culling_bench --write DIR   only writes them into DIR/demo,
//                                          DIR/hundred, DIR/row, DIR/far and
//                                          DIR/distant_*, and the walks into
//                                          DIR/walk.rec and DIR/rooms.rec
//                                          (for timedemo)
//   bench_draw_culling_bench --orders      only the walk through every room

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/form2.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "demo/demo_walk.h"
#include "platform/input_record.h"
#include "render/orender.h"
#include "scene/game_file.h"
#include "support/temp_dir.h"
#include "tools/frame_capture.h"
#include "tools/level_run.h"
#include "tools/step_clock.h"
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
constexpr int kWalkFrames = 600;
constexpr int kWalks = 2;
constexpr int32_t kFullWidth = 1920;
constexpr int32_t kFullHeight = 1080;
// Each frame of the walk is drawn this many times each way.
constexpr int kOrderDrawings = 3;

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

// Ninety-nine more copies in a row along z, 25 apart: across the view from
// the start, which looks along -x.
void row_of_demos(GameFile& g) {
    const size_t level = g.objekte.size();
    for (int copy = 1; copy < 100; ++copy) {
        const double dz = 25.0 * (copy % 2 == 1 ? (copy + 1) / 2 : -copy / 2);
        for (size_t i = 1; i < level; ++i) {
            auto o = std::make_unique<TObjekt>(*g.objekte[i]);
            o->pos[2] += dz;
            g.objekte.push_back(std::move(o));
        }
    }
}

// A small lit, textured box; its points around at, in its own coordinates.
void make_box(TObjekt& o, const realo& at = {0, 0, 0}) {
    for (int k = 0; k < 8; ++k) {
        o.addpunkt(at.x + (k & 1 ? 0.2 : -0.2), at.y + (k & 2 ? 0.2 : -0.2),
                   at.z + (k & 4 ? 0.2 : -0.2));
    }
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

// 10 000 boxes drawn face by face or from lists, 100 000 away from the
// level in every direction: placed there by their position, or left at the
// origin with their points there.
template <bool kListed, bool kAtOrigin>
void distant_boxes(GameFile& g) {
    std::mt19937 rng(7);
    std::normal_distribution<double> axis(0, 1);
    Random random(0);
    for (int k = 0; k < kFarObjects; ++k) {
        realo d{axis(rng), axis(rng), axis(rng)};
        const double scale = 100000 / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        d = {d.x * scale, d.y * scale, d.z * scale};
        auto o = std::make_unique<TObjekt>(random);
        if (kAtOrigin) {
            make_box(*o, d);
        } else {
            make_box(*o);
            o->setpos(d.x, d.y, d.z);
        }
        o->name = "Weit." + std::to_string(k);
        o->listed = kListed;
        o->texture = k % static_cast<int>(std::max<size_t>(g.texturen.size(), 1));
        g.objekte.push_back(std::move(o));
    }
}

constexpr const char* kDistantLevels[] = {"distant_faces_by_pos", "distant_faces_at_origin",
                                          "distant_lists_at_origin"};

// From the start along the route with W and Shift held, looking left and
// right and up and down on the way.
void write_walk(const fs::path& path) {
    std::string text = input_header_text(11, kWidth, kHeight) + "mouse 960 540\n";
    for (int f = 0; f < kWalkFrames; ++f) {
        if (f % 4 == 0 && f > 20) {
            const int x = 960 + static_cast<int>(120 * std::sin(f / 40.0));
            const int y = 540 + static_cast<int>(50 * std::sin(f / 23.0));
            text += "mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
        text += "frame " + std::to_string(9000 + 17 * f) + (f >= 5 ? " W" : "") +
                (f >= 30 ? " Shift" : "") + "\n";
    }
    write_bytes_file(path.string(), std::vector<uint8_t>(text.begin(), text.end()));
}

void write_levels(const fs::path& dir) {
    std::vector<std::string> names = {"demo", "hundred", "row", "far"};
    names.insert(names.end(), std::begin(kDistantLevels), std::end(kDistantLevels));
    for (const std::string& name : names) {
        demo::write_demo_level((dir / name).string());
        write_demo_actors((dir / name).string());
    }
    edit_level(dir / "hundred", hundred_demos);
    edit_level(dir / "row", row_of_demos);
    edit_level(dir / "far", far_objects);
    edit_level(dir / kDistantLevels[0], distant_boxes<false, false>);
    edit_level(dir / kDistantLevels[1], distant_boxes<false, true>);
    edit_level(dir / kDistantLevels[2], distant_boxes<true, true>);
    write_walk(dir / "walk.rec");
    const std::string rooms = demo::demo_walk_record(kFullWidth, kFullHeight);
    write_bytes_file((dir / "rooms.rec").string(),
                     std::vector<uint8_t>(rooms.begin(), rooms.end()));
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
    size_t left_out = 0;  // in the last frame
    std::vector<uint8_t> picture;
};

// Up to frames frames; the draw step's mean and the frames a second.
void trial(LevelRun& run, bool culling, int frames, Way& way) {
    run.form().orender()->view_culling = culling;
    StepClock clock;
    run.form().set_step_timer(&clock);
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (; played < frames; ++played) {
        if (played + 1 == frames) {
            run.platform().before_swap = [&] {
                way.picture = read_back_buffer_rgb(kWidth, kHeight);
            };
        }
        if (!run.run_frame()) break;
        run.run_pending_calls();
    }
    const double ms = ms_since(start);
    run.platform().before_swap = nullptr;
    run.form().set_step_timer(nullptr);
    way.draw_ms.add(clock.mean_ms(FrameStep::draw, played));
    way.fps.add(played * 1000.0 / ms);
    way.left_out = run.form().orender()->left_out();
}

void print_ways(const char* what, size_t objects, const Way& all, const Way& culled) {
    std::printf(
        "%-28s objects %6zu  draw ms: all %7.3f-%7.3f  culled %7.3f-%7.3f  "
        "fps: all %6.1f-%6.1f  culled %6.1f-%6.1f  left out %zu\n",
        what, objects, all.draw_ms.lo, all.draw_ms.hi, culled.draw_ms.lo, culled.draw_ms.hi,
        all.fps.lo, all.fps.hi, culled.fps.lo, culled.fps.hi, culled.left_out);
}

// The last picture with culling, to compare with other levels, and the
// range of the draw step with culling.
struct Played {
    std::vector<uint8_t> picture;
    Range culled_ms;
};

Played bench_level(const fs::path& dir, const char* what) {
    LevelRun run(dir.string(), kWidth, kHeight, {});
    for (int i = 0; i < kWarmFrames; ++i) {
        run.run_frame();
        run.run_pending_calls();
    }
    Way all, culled;
    for (int t = 0; t < kTrials; ++t) {
        trial(run, false, kTrialFrames, all);
        trial(run, true, kTrialFrames, culled);
    }
    print_ways(what, run.form().world().objekte.size(), all, culled);
    return {culled.picture, culled.draw_ms};
}

// The walk, played whole with and without culling, kWalks times each; the
// range of the draw step with culling.
Range bench_walk(const fs::path& dir, const fs::path& record, const char* what) {
    Way all, culled;
    size_t objects = 0;
    for (int t = 0; t < kWalks * 2; ++t) {
        LevelRun run(dir.string(), kWidth, kHeight, read_input_record(record.string()));
        objects = run.form().world().objekte.size();
        trial(run, t % 2 == 1, kWalkFrames, t % 2 == 1 ? culled : all);
    }
    print_ways(what, objects, all, culled);
    return culled.draw_ms;
}

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

struct OrderFigures {
    std::vector<double> plain_ms, ordered_ms, ratio;
};

void print_orders(const char* what, const OrderFigures& f) {
    std::printf(
        "%-12s frames %5zu  ordered/plain per frame: median %5.3f  p90 %5.3f  max %5.3f  "
        "above 1.05: %3zu   CPU ms median: plain %7.2f  ordered %7.2f\n",
        what, f.ratio.size(), quantile(f.ratio, 0.5), quantile(f.ratio, 0.9),
        quantile(f.ratio, 1.0),
        static_cast<size_t>(
            std::count_if(f.ratio.begin(), f.ratio.end(), [](double r) { return r > 1.05; })),
        quantile(f.plain_ms, 0.5), quantile(f.ordered_ms, 0.5));
}

// The room the player is in, by the sector the physics found.
const char* room_of(int32_t sector) {
    static const char* const names[] = {"courtyard", "stairway", "hall",
                                        "corridor",  "crypt",    "chamber"};
    return sector >= 0 && sector < 6 ? names[sector] : "elsewhere";
}

// Each frame of the walk, once played (and the texture thread done, whose
// decoding would count), drawn again both ways, the two alternating which
// comes first; the second drawing of a frame sees the fog the first set, the
// work is the same.
void bench_orders(const fs::path& dir, const fs::path& record) {
    const InputRecord input = read_input_record(record.string());
    LevelRun run(dir.string(), kFullWidth, kFullHeight, input);
    TORender& orender = *run.form().orender();
    std::vector<std::pair<std::string, OrderFigures>> rooms;
    OrderFigures all;
    size_t moved = 0;
    const auto draw = [&](bool plain) {
        orender.plain_order = plain;
        const double t = cpu_ms();
        orender.Draw();
        run.platform().swap_buffers();
        return cpu_ms() - t;
    };
    std::vector<std::string> above;
    for (int64_t f = 0; f < input.frames(); ++f) {
        if (!run.run_frame()) break;
        run.run_pending_calls();
        run.wait_for_texture_thread();
        // The least of each way's drawings: what load elsewhere on the
        // machine adds is left out.
        double plain = 1e300, ordered = 1e300;
        for (int r = 0; r < kOrderDrawings; ++r) {
            const bool plain_first = (f + r) % 2 == 0;
            if (plain_first) plain = std::min(plain, draw(true));
            ordered = std::min(ordered, draw(false));
            if (r == 0) moved += orender.moved();
            if (!plain_first) plain = std::min(plain, draw(true));
        }
        const std::string room = room_of(run.form().world().current_sector);
        if (rooms.empty() || rooms.back().first != room) rooms.emplace_back(room, OrderFigures{});
        for (OrderFigures* o : {&rooms.back().second, &all}) {
            o->plain_ms.push_back(plain);
            o->ordered_ms.push_back(ordered);
            o->ratio.push_back(ordered / plain);
        }
        if (ordered > 1.05 * plain) {
            char line[160];
            std::snprintf(line, sizeof line, "  frame %5lld %-10s plain %6.2f ms  ordered %6.2f ms",
                          static_cast<long long>(f), room.c_str(), plain, ordered);
            above.emplace_back(line);
        }
    }
    std::printf("the demo along a walk through every room at %d x %d, %s rasterizer threads\n",
                kFullWidth, kFullHeight, std::getenv("LP_NUM_THREADS"));
    for (const auto& [room, figures] : rooms) print_orders(room.c_str(), figures);
    print_orders("all", all);
    std::printf(
        "objects drawn out of index order: %.1f a frame\n",
        static_cast<double>(moved) / static_cast<double>(std::max<size_t>(all.ratio.size(), 1)));
    for (const std::string& line : above) std::printf("%s\n", line.c_str());
}

}  // namespace
}  // namespace umo

int main(int argc, char** argv) {
    using namespace umo;
    setenv("LP_NUM_THREADS", "2", 0);
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        write_levels(argv[2]);
        return 0;
    }
    const test::TempDir temp("umo-draw-culling-bench");
    write_levels(temp.path());
    if (argc == 2 && std::strcmp(argv[1], "--orders") == 0) {
        bench_orders(temp.path() / "demo", temp.path() / "rooms.rec");
        return 0;
    }
    std::printf("at %d x %d, %d frames a trial, %d trials of each way\n", kWidth, kHeight,
                kTrialFrames, kTrials);
    const fs::path walk = temp.path() / "walk.rec";
    const Played demo = bench_level(temp.path() / "demo", "demo");
    const Range demo_walk = bench_walk(temp.path() / "demo", walk, "demo along the walk");
    bench_level(temp.path() / "row", "a hundred demos in a row");
    bench_level(temp.path() / "hundred", "a hundred demos, 10 x 10");
    const Played far = bench_level(temp.path() / "far", "demo and 10 000 far objects");
    std::printf("the far level's picture is the demo's: %s\n",
                far.picture == demo.picture ? "yes" : "NO");
    const char* distant_what[] = {"10 000 distant, faces, pos", "10 000 distant, faces, origin",
                                  "10 000 distant, lists, origin"};
    for (size_t k = 0; k < std::size(kDistantLevels); ++k) {
        const fs::path dir = temp.path() / kDistantLevels[k];
        const Played d = bench_level(dir, distant_what[k]);
        std::printf("  culled draw %.1f-%.1fx the demo's; its picture is the demo's: %s\n",
                    d.culled_ms.lo / demo.culled_ms.hi, d.culled_ms.hi / demo.culled_ms.lo,
                    d.picture == demo.picture ? "yes" : "NO");
        const Range w = bench_walk(dir, walk, "  along the walk");
        std::printf("  culled draw along the walk %.1f-%.1fx the demo's\n", w.lo / demo_walk.hi,
                    w.hi / demo_walk.lo);
    }
    bench_orders(temp.path() / "demo", temp.path() / "rooms.rec");
    return 0;
}
