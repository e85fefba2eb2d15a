#pragma once

#include <cstdint>

namespace umo {

// Paces buffer swaps: every per-frame amount of the game was made for 60
// frames a second. A swap that waits for the retrace of a 60 Hz display (or a
// slower one) paces itself; a swap that does not wait (the driver refused the
// swap interval, or a compositor returns at once) and a faster display get
// the waiting done here, on a 60 Hz grid. Whether the swap waits is decided
// from the game's frames alone and again at every frame, since a driver can
// change its mind (the window moved, another compositor).
class SwapPacer {
  public:
    static constexpr int32_t kMaxFramesPerSecond = 60;

    // display_hz is the display's refresh rate, 0 when unknown (taken as 60);
    // swap_interval_set tells whether the driver accepted waiting for the retrace.
    SwapPacer(int32_t display_hz, bool swap_interval_set);

    // Called right after the swap of each game frame with the monotonic time
    // in nanoseconds; returns how long the caller sleeps before the frame goes on.
    uint64_t wait_after_swap(uint64_t now_ns);
    // Called after a swap that is no game frame (the loading screen's
    // repaints come whenever loading lets them): it never waits, and the next
    // frame is not measured against it.
    void swap_outside_frames();

    bool pacing() const { return always_pace_ || frames_since_fast_ < kRememberedFrames; }

  private:
    // A frame that came back sooner than this after it began (our own wait
    // not counted) did not wait for the retrace; once one did, the next this
    // many frames are paced.
    static constexpr int kRememberedFrames = 30;
    // How early a swap that waits may return (the scheduler's jitter).
    static constexpr uint64_t kEarlyNs = 1000000;

    void measure(uint64_t frame_ns);

    uint64_t frame_period_ns_;
    bool always_pace_;
    int frames_since_fast_ = kRememberedFrames;
    // The frames of the current run of kRememberedFrames and their time: a
    // swap that returns just before the retrace at every frame shows only in
    // their sum.
    int run_frames_ = 0;
    uint64_t run_ns_ = 0;
    // When the last frame went on after its swap and our wait, 0 for none:
    // the tick of the grid it was put on, or its swap's return when late.
    uint64_t frame_began_ns_ = 0;
};

}  // namespace umo
