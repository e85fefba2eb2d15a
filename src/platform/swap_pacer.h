#pragma once

#include <cstdint>

namespace umo {

// Paces buffer swaps: every per-frame amount of the game was made for 60
// frames a second. A swap that waits for the retrace of a 60 Hz display (or a
// slower one) paces itself; a swap that does not wait (the driver refused the
// swap interval, or a compositor returns at once) and a faster display get
// the waiting done here, on a 60 Hz grid.
class SwapPacer {
  public:
    static constexpr int32_t kMaxFramesPerSecond = 60;

    // display_hz is the display's refresh rate, 0 when unknown (taken as 60);
    // swap_interval_set tells whether the driver accepted waiting for the retrace.
    SwapPacer(int32_t display_hz, bool swap_interval_set);

    // Called right after each swap with the monotonic time in nanoseconds;
    // returns how long the caller sleeps before the frame goes on.
    uint64_t wait_after_swap(uint64_t now_ns);

    bool pacing() const { return pace_; }

  private:
    // Swaps measured before deciding whether the driver's swap waits.
    static constexpr int kMeasuredSwaps = 30;

    uint64_t display_period_ns_;
    uint64_t frame_period_ns_;
    bool pace_;
    int measured_swaps_ = 0;
    uint64_t measured_ns_ = 0;
    uint64_t last_swap_ns_ = 0;
};

}  // namespace umo
