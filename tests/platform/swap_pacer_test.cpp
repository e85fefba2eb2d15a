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

}  // namespace umo
