#include "platform/swap_pacer.h"

#include <algorithm>

namespace umo {

namespace {

constexpr uint64_t kSecondNs = 1000000000ull;

}  // namespace

SwapPacer::SwapPacer(int32_t display_hz, bool swap_interval_set) {
    const int32_t hz = display_hz > 0 ? display_hz : kMaxFramesPerSecond;
    display_period_ns_ = kSecondNs / static_cast<uint64_t>(hz);
    frame_period_ns_ = std::max(display_period_ns_, kSecondNs / kMaxFramesPerSecond);
    pace_ = !swap_interval_set || hz > kMaxFramesPerSecond;
}

uint64_t SwapPacer::wait_after_swap(uint64_t now_ns) {
    if (!pace_ && measured_swaps_ < kMeasuredSwaps) {
        // A swap that returns much sooner than the retrace does not wait for it.
        measured_ns_ += last_swap_ns_ ? now_ns - last_swap_ns_ : display_period_ns_;
        if (++measured_swaps_ == kMeasuredSwaps &&
            measured_ns_ / kMeasuredSwaps < display_period_ns_ / 2) {
            pace_ = true;
        }
    }
    if (pace_ && last_swap_ns_ != 0) {
        // The next tick of the grid; a late frame starts a new grid.
        const uint64_t next = last_swap_ns_ + frame_period_ns_;
        if (now_ns < next) {
            last_swap_ns_ = next;
            return next - now_ns;
        }
    }
    last_swap_ns_ = now_ns;
    return 0;
}

}  // namespace umo
