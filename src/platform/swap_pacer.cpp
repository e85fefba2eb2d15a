#include "platform/swap_pacer.h"

#include <algorithm>

namespace umo {

namespace {

constexpr uint64_t kSecondNs = 1000000000ull;

}  // namespace

SwapPacer::SwapPacer(int32_t display_hz, bool swap_interval_set) {
    const int32_t hz = display_hz > 0 ? display_hz : kMaxFramesPerSecond;
    const uint64_t display_period_ns = kSecondNs / static_cast<uint64_t>(hz);
    frame_period_ns_ = std::max(display_period_ns, kSecondNs / kMaxFramesPerSecond);
    always_pace_ = !swap_interval_set || hz > kMaxFramesPerSecond;
}

// frame_ns: from the moment the frame went on to the return of its swap.
void SwapPacer::measure(uint64_t frame_ns) {
    bool fast = frame_ns + kEarlyNs < frame_period_ns_;
    run_ns_ += frame_ns;
    if (++run_frames_ == kRememberedFrames) {
        fast = fast || run_ns_ + kEarlyNs < kRememberedFrames * frame_period_ns_;
        run_frames_ = 0;
        run_ns_ = 0;
    }
    if (fast) {
        frames_since_fast_ = 0;
    } else if (frames_since_fast_ < kRememberedFrames) {
        ++frames_since_fast_;
    }
}

uint64_t SwapPacer::wait_after_swap(uint64_t now_ns) {
    if (frame_began_ns_ != 0) measure(now_ns - frame_began_ns_);
    uint64_t wait = 0;
    if (pacing() && frame_began_ns_ != 0 && now_ns < frame_began_ns_ + frame_period_ns_) {
        // The next tick of the grid; a late frame starts a new grid.
        wait = frame_began_ns_ + frame_period_ns_ - now_ns;
    }
    frame_began_ns_ = now_ns + wait;
    return wait;
}

void SwapPacer::swap_outside_frames() {
    frame_began_ns_ = 0;
    run_frames_ = 0;
    run_ns_ = 0;
}

}  // namespace umo
