/*
 * Plays a level for a number of frames and prints how long they took, with the player's final
 * state and the renderer, as text or JSON. command_timedemo checks the options, starts the run and
 * passes it to play, which times each frame and gathers the Figures. With --check, play also asks
 * a CheckpointCheck after each frame and stops at the first mismatch. That mismatch comes back
 * through left and becomes an Error, so no figures are printed for a replay that strayed.
 */
#include <algorithm>
#include <array>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/checkpoint.h"
#include "commands/commands.h"
#include "core/error.h"
#include "render/orender.h"
#include "scene/objekt.h"
#include "scene/world.h"
#include "tools/level_run.h"
#include "tools/play_options.h"
#include "tools/renderer_info.h"
#include "tools/step_clock.h"

namespace umo {

namespace {

constexpr int64_t kDefaultFrames = 1000;
// Every frame's time is kept: a million is over four hours at 60 frames a second.
constexpr int64_t kMostFrames = 1000000;
// Holds a replay to its record's checkpoints, frame by frame.
class CheckpointCheck {
  public:
    // Keeps a reference, so the recorded list must outlive this object.
    explicit CheckpointCheck(const std::vector<Checkpoint>& recorded) : recorded_(recorded) {}

    // After frame (counted from 1): the first checkpoint of that frame the run
    // has left, described; empty while it holds.
    std::string after_frame(int64_t frame, const World& world) {
        // Needs checkpoints in rising frame order, since next_ only moves forward. With
        // checkpoints at frames 50 and 100, the call for frame 50 compares the first and stops at
        // the second. Several checkpoints on one frame are compared in turn.
        for (; next_ < recorded_.size() && recorded_[next_].frame <= frame; ++next_) {
            const Checkpoint& want = recorded_[next_];
            // A checkpoint whose frame has already gone by, such as one at frame 0, is passed over
            // and not counted as held.
            if (want.frame < frame) continue;
            const Checkpoint reached = checkpoint_of(world);
            if (!same_place(reached, want)) {
                return "frame " + std::to_string(frame) + ": the replay is " +
                       describe_checkpoint(reached) + ", the record was " +
                       describe_checkpoint(want);
            }
            ++held_;
        }
        return {};
    }
    size_t held() const { return held_; }

  private:
    const std::vector<Checkpoint>& recorded_;
    size_t next_ = 0;
    size_t held_ = 0;
};

// The result of one run. steps holds mean milliseconds, indexed by FrameStep; the zero defaults
// stand when no frame was played.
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

// Plays up to frames frames, fewer when the window closes or the run leaves
// a checkpoint (left then says where); the texture thread's hand-over
// between frames counts as streaming.
Figures play(LevelRun& run, int64_t frames, std::ostream& err, CheckpointCheck* check,
             std::string& left) {
    StepClock clock;
    // The form gets a pointer to a local clock, so it is cleared again after the loop, before
    // clock goes out of scope.
    run.form().set_step_timer(&clock);
    std::vector<double> frame_ms;
    // Reserved up front so that the list does not reallocate during the timed loop; kMostFrames
    // doubles take 8 MB.
    frame_ms.reserve(static_cast<size_t>(frames));
    const auto start = StepClock::Clock::now();
    for (int64_t i = 0; i < frames; ++i) {
        const auto t0 = StepClock::Clock::now();
        if (!run.run_frame()) break;
        const auto t1 = StepClock::Clock::now();
        run.run_pending_calls();
        const auto t2 = StepClock::Clock::now();
        clock.add(FrameStep::streaming, t2 - t1);
        // A frame's time runs from t0 to t2, pending calls included. Printing messages and
        // checking fall outside it but inside start to end, so fps can be lower than 1000 /
        // mean_ms.
        frame_ms.push_back(ms_between(t0, t2));
        run.print_messages(err);
        if (check) {
            left = check->after_frame(i + 1, run.form().world());
            if (!left.empty()) break;
        }
    }
    const auto end = StepClock::Clock::now();
    run.form().set_step_timer(nullptr);

    Figures f;
    f.frames = static_cast<int64_t>(frame_ms.size());
    f.seconds = ms_between(start, end) / 1000;
    // With no frames, minmax_element would return end iterators, which must not be dereferenced,
    // and the mean would divide by zero.
    if (!frame_ms.empty()) {
        const auto [lo, hi] = std::minmax_element(frame_ms.begin(), frame_ms.end());
        f.min_ms = *lo;
        f.max_ms = *hi;
        double sum = 0;
        for (const double ms : frame_ms) sum += ms;
        f.mean_ms = sum / static_cast<double>(frame_ms.size());
    }
    for (size_t s = 0; s < kFrameSteps; ++s) {
        // Averaged over the frames really played, which may be fewer than were asked for.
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
    // ordered_json keeps keys in the order they are added; the plain json type would sort them by
    // name.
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
    // fixed and the precision stay set on out after this returns. Only fps gets one decimal, so
    // its line puts the precision back to 3.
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

// Conflicting options return 2 before any level is loaded; later failures are thrown as Error.
int command_timedemo(const ToolOptions& o, std::ostream& out, std::ostream& err) {
    if (o.has("--input") && o.has("--size")) {
        err << "umo-tool timedemo: --size cannot go with --input: the record's screen size is "
               "part of its input (mouse look keeps the cursor near the screen's centre)\n";
        return 2;
    }
    if (o.has("--check") && !o.has("--input")) {
        err << "umo-tool timedemo: --check needs --input: it holds a replay to its record\n";
        return 2;
    }
    const PlayOptions p = play_options(o, kDefaultFrames, kMostFrames);
    // Without this, a record with no checkpoints would pass the check with nothing compared.
    if (o.has("--check") && p.input.checkpoints.empty()) {
        throw Error(*o.text("--input") +
                    ": the record holds no checkpoints (record with UMO_RECORD_CHECKPOINTS=N)");
    }
    LevelRun run(o.positional()[0], p.size[0], p.size[1], p.input);
    run.print_messages(err);
    run.form().orender()->plain_order = o.has("--plain-order");
    CheckpointCheck check(p.input.checkpoints);
    std::string left;
    const Figures f = play(run, p.frames, err, o.has("--check") ? &check : nullptr, left);
    // Comes before either print, so a failed check leaves out without figures.
    if (!left.empty()) throw Error(*o.text("--input") + ": " + left);
    if (o.has("--json")) {
        print_json(f, out);
    } else {
        print_text(f, out);
        // Shows how many checkpoints were really compared: if the window closes early, later ones
        // are not reached. The JSON form does not carry this count.
        if (o.has("--check")) out << "checks    " << check.held() << " checkpoints held\n";
    }
    return 0;
}

}  // namespace umo
