// The pacer at the edges of its judgement: a fast display is paced from the
// first frame, and a swap that does wait for a 60 Hz retrace is left alone
// when it returns a little early now and then or the display runs a hair fast.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/swap_pacer.h"

namespace umo {
namespace {

constexpr uint64_t kMs = 1000000;
constexpr uint64_t kSecond = 1000 * kMs;

// On a 250 Hz display, frames whose swap returns 16.0 ms after they began
// (15 ms of work, then the next retrace) come no closer than a sixtieth of a
// second apart from the very first.
TEST(SwapPacerEdges, AFastDisplayIsPacedFromTheFirstFrame) {
    SwapPacer pacer(250, true);
    const uint64_t retrace = kSecond / 250;
    uint64_t now = 40 * kMs, last = 0;
    for (int i = 0; i < 100; ++i) {
        now = ((now + 15 * kMs) / retrace + 1) * retrace;
        now += pacer.wait_after_swap(now);
        if (last != 0) {
            EXPECT_GE(now - last, kSecond / 60) << "frame " << i;
        }
        last = now;
    }
}

// Swaps that wait for a 60 Hz retrace, every other one returning half a
// millisecond early (the scheduler's jitter): never waited on.
TEST(SwapPacerEdges, AJitteringSixtyHertzSwapIsLeftAlone) {
    SwapPacer pacer(60, true);
    const uint64_t retrace = kSecond / 60;
    for (int i = 1; i <= 200; ++i) {
        const uint64_t now =
            5 * kMs + static_cast<uint64_t>(i) * retrace - (i % 2 == 0 ? kMs / 2 : 0);
        EXPECT_EQ(pacer.wait_after_swap(now), 0u) << "frame " << i;
    }
    EXPECT_FALSE(pacer.pacing());
}

// A display that says 60 Hz and retraces at 60.05 Hz: its swaps come 0.2 ms
// short of a sixtieth of a second in thirty frames, which is no reason to wait.
TEST(SwapPacerEdges, ADisplayAHairFasterThanSixtyHertzIsLeftAlone) {
    SwapPacer pacer(60, true);
    const double retrace_ns = 1e9 / 60.05;
    for (int i = 1; i <= 300; ++i) {
        const auto now = static_cast<uint64_t>(5e6 + i * retrace_ns);
        EXPECT_EQ(pacer.wait_after_swap(now), 0u) << "frame " << i;
    }
    EXPECT_FALSE(pacer.pacing());
}

}  // namespace
}  // namespace umo
