#include <algorithm>
#include <array>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <vector>

#include "commands/commands.h"
#include "core/error.h"
#include "level_run.h"
#include "render/orender.h"
#include "renderer_info.h"
#include "scene/objekt.h"
#include "scene/world.h"
#include "step_clock.h"
#include "tool_options.h"

namespace umo {

namespace {

constexpr int64_t kDefaultFrames = 1000;
// Every frame's time is kept: a million is over four hours at 60 frames a second.
constexpr int64_t kMostFrames = 1000000;
constexpr std::array<int32_t, 2> kDefaultSize{1280, 720};

const char* const kUsage =
    "usage: umo-tool timedemo GAME_DIR [--frames N] [--size WxH] [--input FILE] [--json]\n"
    "                         [--plain-order]\n";

const char* const kHelp =
    "Plays the level in GAME_DIR offscreen with the runtime's own start-up, frames and\n"
    "renderer, and prints how long the frames took.\n"
    "  --frames N     frames to play, at most 1000000 (default 1000, or as many as the\n"
    "                 record holds)\n"
    "  --size WxH     the screen size (default 1280x720); not with --input, whose\n"
    "                 screen size is part of the recorded input\n"
    "  --input FILE   replay the input that UMO_RECORD=FILE wrote during a run; without\n"
    "                 it nobody touches the controls and the clock advances 1000/60 ms a frame\n"
    "  --json         print one JSON object: frames, seconds, fps, frame_ms (min, mean,\n"
    "                 max), steps (mean ms per frame of each step), player ([x, y, z]),\n"
    "                 life, ammo, magazine, renderer (name: GL_RENDERER, threads: the\n"
    "                 software rasterizer's drawing threads)\n"
    "  --plain-order  draw every object in its own state in index order, without the\n"
    "                 depth pass and without switching blending off for opaque objects\n"
    "                 (the pictures are the same)\n"
    "LP_NUM_THREADS chooses the software rasterizer's threads.\n";

struct Figures {
    int64_t frames = 0;
    double seconds = 0;
    double min_ms = 0, mean_ms = 0, max_ms = 0;
    std::array<double, kFrameSteps> steps{};
    std::array<double, 3> player{};
    int32_t life = 0, ammo = 0, magazine = 0;
    RendererInfo renderer;

    double fps() const { return seconds > 0 ? static_cast<double>(frames) / seconds : 0; }
};

double ms_between(StepClock::Clock::time_point a, StepClock::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Plays up to frames frames, fewer when the window closes; the texture
// thread's hand-over between frames counts as streaming.
Figures play(LevelRun& run, int64_t frames, std::ostream& err) {
    StepClock clock;
    run.form().set_step_timer(&clock);
    std::vector<double> frame_ms;
    frame_ms.reserve(static_cast<size_t>(frames));
    const auto start = StepClock::Clock::now();
    for (int64_t i = 0; i < frames; ++i) {
        const auto t0 = StepClock::Clock::now();
        if (!run.run_frame()) break;
        const auto t1 = StepClock::Clock::now();
        run.run_pending_calls();
        const auto t2 = StepClock::Clock::now();
        clock.add(FrameStep::streaming, t2 - t1);
        frame_ms.push_back(ms_between(t0, t2));
        run.print_messages(err);
    }
    const auto end = StepClock::Clock::now();
    run.form().set_step_timer(nullptr);

    Figures f;
    f.frames = static_cast<int64_t>(frame_ms.size());
    f.seconds = ms_between(start, end) / 1000;
    if (!frame_ms.empty()) {
        const auto [lo, hi] = std::minmax_element(frame_ms.begin(), frame_ms.end());
        f.min_ms = *lo;
        f.max_ms = *hi;
        double sum = 0;
        for (const double ms : frame_ms) sum += ms;
        f.mean_ms = sum / static_cast<double>(frame_ms.size());
    }
    for (size_t s = 0; s < kFrameSteps; ++s) {
        f.steps[s] = clock.mean_ms(static_cast<FrameStep>(s), f.frames);
    }
    const TObjekt& player = run.player();
    f.player = {player.pos[0], player.pos[1], player.pos[2]};
    const World& world = run.form().world();
    f.life = world.life;
    f.ammo = world.ammo;
    f.magazine = world.magazine;
    f.renderer = current_renderer();
    return f;
}

void print_json(const Figures& f, std::ostream& out) {
    nlohmann::ordered_json j;
    j["frames"] = f.frames;
    j["seconds"] = f.seconds;
    j["fps"] = f.fps();
    j["frame_ms"] = {{"min", f.min_ms}, {"mean", f.mean_ms}, {"max", f.max_ms}};
    nlohmann::ordered_json steps = nlohmann::ordered_json::object();
    for (size_t s = 0; s < kFrameSteps; ++s) {
        steps[frame_step_name(static_cast<FrameStep>(s))] = f.steps[s];
    }
    j["steps"] = steps;
    j["player"] = f.player;
    j["life"] = f.life;
    j["ammo"] = f.ammo;
    j["magazine"] = f.magazine;
    j["renderer"] = {{"name", f.renderer.name}, {"threads", f.renderer.threads}};
    out << j.dump() << "\n";
}

void print_text(const Figures& f, std::ostream& out) {
    out << std::fixed << std::setprecision(3);
    out << "frames    " << f.frames << "\n";
    out << "seconds   " << f.seconds << "\n";
    out << "fps       " << std::setprecision(1) << f.fps() << std::setprecision(3) << "\n";
    out << "frame ms  min " << f.min_ms << "  mean " << f.mean_ms << "  max " << f.max_ms << "\n";
    out << "step ms  ";
    for (size_t s = 0; s < kFrameSteps; ++s) {
        out << " " << frame_step_name(static_cast<FrameStep>(s)) << " " << f.steps[s];
    }
    out << "\n";
    out << "player    " << f.player[0] << " " << f.player[1] << " " << f.player[2] << "  life "
        << f.life << "  ammo " << f.ammo << "  magazine " << f.magazine << "\n";
    out << "renderer  " << f.renderer.name << "  threads " << f.renderer.threads << "\n";
}

}  // namespace

int command_timedemo(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    const ToolOptions o(args, {"--frames", "--size", "--input"}, {"--json", "--plain-order"});
    if (o.help()) {
        out << kUsage << kHelp;
        return 0;
    }
    if (!o.ok() || o.positional().size() != 1) {
        if (!o.ok()) err << "umo-tool timedemo: " << o.problem() << "\n";
        err << kUsage;
        return 2;
    }
    if (o.has("--input") && o.has("--size")) {
        err << "umo-tool timedemo: --size cannot go with --input: the record's screen size is "
               "part of its input (mouse look keeps the cursor near the screen's centre)\n";
        return 2;
    }
    InputRecord input;
    std::array<int32_t, 2> size = kDefaultSize;
    int64_t frames = kDefaultFrames;
    if (const std::optional<std::string> path = o.text("--input")) {
        input = read_input_record(*path);
        if (input.frames() == 0) throw Error(*path + ": the record holds no frames");
        size = {input.width, input.height};
        frames = input.frames();
    }
    size = o.size("--size").value_or(size);
    frames = o.count("--frames", kMostFrames).value_or(frames);

    LevelRun run(o.positional()[0], size[0], size[1], input);
    run.print_messages(err);
    run.form().orender()->plain_order = o.has("--plain-order");
    const Figures f = play(run, frames, err);
    if (o.has("--json")) {
        print_json(f, out);
    } else {
        print_text(f, out);
    }
    return 0;
}

}  // namespace umo
