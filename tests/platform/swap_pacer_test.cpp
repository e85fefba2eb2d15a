#include "platform/swap_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace umo {

namespace {

constexpr uint64_t kMs = 1000000;
constexpr uint64_t kSecond = 1000 * kMs;

struct Display {
    int32_t hz;         // as the display reports it, 0 when unknown
    bool interval_set;  // the driver accepted the swap interval
    bool swap_waits;    // the swap returns at the next retrace
    uint64_t render_ns = 2 * kMs;
};

// Frames a second from the second to the third second of a run (the pacer
// has decided by then), and the shortest time between two frames there.
struct Pace {
    int frames = 0;
    uint64_t shortest = ~0ull;
};

Pace run(const Display& d) {
    SwapPacer pacer(d.hz, d.interval_set);
    const uint64_t retrace = kSecond / static_cast<uint64_t>(d.hz > 0 ? d.hz : 60);
    uint64_t now = 123 * kMs + 456;  // a clock that does not start on a retrace
    uint64_t last_frame = 0;
    Pace p;
    while (now < 3 * kSecond) {
        now += d.render_ns;
        if (d.swap_waits) now = (now / retrace + 1) * retrace;
        now += pacer.wait_after_swap(now);
        if (now >= 2 * kSecond && now < 3 * kSecond) {
            ++p.frames;
            if (last_frame >= 2 * kSecond) p.shortest = std::min(p.shortest, now - last_frame);
        }
        last_frame = now;
    }
    return p;
}

}  // namespace

TEST(SwapPacer, NeverMoreThanSixtyFramesASecond) {
    struct Case {
        const char* name;
        Display display;
        int frames;
    };
    const Case cases[] = {
        {"144 Hz with its retrace", {144, true, true}, 60},
        {"120 Hz with its retrace", {120, true, true}, 60},
        {"75 Hz with its retrace", {75, true, true}, 60},
        {"60 Hz with its retrace", {60, true, true}, 60},
        {"50 Hz with its retrace", {50, true, true}, 50},
        {"60 Hz, a swap that returns at once", {60, true, false}, 60},
        {"unknown rate, interval refused", {0, false, false}, 60},
        {"144 Hz, interval refused", {144, false, false}, 60},
        {"slow frames are not slowed further", {0, false, false, 30 * kMs}, 33},
        {"60 Hz, returns at once, frames of 16 ms", {60, true, false, 16 * kMs}, 60},
        {"60 Hz, returns at once, frames of 15 ms", {60, true, false, 15 * kMs}, 60},
        // A retrace of a fast display comes soon after a frame of 16 ms,
        // sooner than a sixtieth of a second after the last frame.
        {"144 Hz with its retrace, frames of 16 ms", {144, true, true, 16 * kMs}, 48},
        {"75 Hz with its retrace, frames of 16 ms", {75, true, true, 16 * kMs}, 38},
        {"144 Hz, returns at once, frames of 16 ms", {144, true, false, 16 * kMs}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pace p = run(c.display);
        EXPECT_NEAR(p.frames, c.frames, 1);
        EXPECT_GE(p.shortest, kSecond / 60);
    }
}

TEST(SwapPacer, ASwapThatWaitsForASixtyHertzRetraceIsLeftAlone) {
    SwapPacer pacer(60, true);
    uint64_t now = 5 * kMs;
    for (int i = 0; i < 200; ++i) {
        now += kSecond / 60;
        EXPECT_EQ(pacer.wait_after_swap(now), 0u) << i;
    }
    EXPECT_FALSE(pacer.pacing());
}

// The loading screen repaints whenever loading lets it: 10 to 69 ms apart.
constexpr uint64_t kLoadingGapsMs[] = {10, 23, 69, 41, 15, 12, 57, 33, 18, 64, 11, 26};

// A program's swaps on a simulated clock: the times its game frames went on.
class SwapRun {
  public:
    explicit SwapRun(SwapPacer pacer) : pacer_(pacer) {}

    // The loading screen's repaints, told apart from frames or not.
    void loading(int swaps, bool as_frames) {
        for (int i = 0; i < swaps; ++i) {
            now_ += kLoadingGapsMs[i % std::size(kLoadingGapsMs)] * kMs;
            if (as_frames) {
                now_ += pacer_.wait_after_swap(now_);
            } else {
                pacer_.swap_outside_frames();
            }
        }
    }

    // Game frames for a while: each takes render_ns; the swap then returns at
    // the next retrace of a 60 Hz display, or at once.
    void frames(uint64_t for_ns, uint64_t render_ns, bool swap_waits) {
        const uint64_t end = now_ + for_ns;
        const uint64_t retrace = kSecond / 60;
        while (now_ < end) {
            now_ += render_ns;
            if (swap_waits) now_ = (now_ / retrace + 1) * retrace;
            now_ += pacer_.wait_after_swap(now_);
            began_.push_back(now_);
        }
    }

    // The shortest time between two frames from frame `from` on.
    uint64_t shortest_gap_from(size_t from) const {
        uint64_t shortest = ~0ull;
        for (size_t i = from + 1; i < began_.size(); ++i) {
            shortest = std::min(shortest, began_[i] - began_[i - 1]);
        }
        return shortest;
    }

    // Frames that went on in the last second.
    int frames_in_last_second() const {
        return static_cast<int>(std::count_if(
            began_.begin(), began_.end(), [&](uint64_t t) { return t + kSecond > began_.back(); }));
    }

    size_t frame_count() const { return began_.size(); }

  private:
    SwapPacer pacer_;
    uint64_t now_ = 123 * kMs + 456;
    std::vector<uint64_t> began_;
};

// A driver that accepts the swap interval and returns at once: however the
// loading screen's swaps went, the game's frames run at 60 a second from the
// second frame on.
TEST(SwapPacer, FramesAfterTheLoadingScreenArePaced) {
    for (const bool as_frames : {false, true}) {
        SCOPED_TRACE(as_frames ? "loading swaps counted as frames" : "loading swaps apart");
        SwapRun run(SwapPacer(60, true));
        run.loading(60, as_frames);
        run.frames(2 * kSecond, 1 * kMs, false);
        EXPECT_GE(run.shortest_gap_from(0), kSecond / 60);
        EXPECT_NEAR(run.frames_in_last_second(), 60, 1);
    }
}

// The driver changes its mind: a swap that waited for the retrace for a long
// while returns at once from some moment on, and waits again later.
TEST(SwapPacer, KeepsDecidingWhetherTheSwapWaits) {
    SwapRun run(SwapPacer(60, true));
    run.frames(5 * kSecond, 2 * kMs, true);
    const size_t waited = run.frame_count();
    EXPECT_NEAR(run.frames_in_last_second(), 60, 1);
    run.frames(2 * kSecond, 1 * kMs, false);
    EXPECT_GE(run.shortest_gap_from(waited), kSecond / 60);
    EXPECT_NEAR(run.frames_in_last_second(), 60, 1);
    const size_t unpaced = run.frame_count();
    run.frames(2 * kSecond, 2 * kMs, true);
    EXPECT_GE(run.shortest_gap_from(unpaced), kSecond / 60);
    EXPECT_NEAR(run.frames_in_last_second(), 60, 1);
}

}  // namespace umo
