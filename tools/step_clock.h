#pragma once

#include <array>
#include <chrono>

#include "app/step_timer.h"

namespace umo {

// Adds up the wall time of each frame step over a run.
class StepClock : public StepTimer {
  public:
    using Clock = std::chrono::steady_clock;

    void frame_began() override { last_ = Clock::now(); }
    void step_ended(FrameStep step) override;
    // Time spent for a step outside the frame (the texture hand-over).
    void add(FrameStep step, Clock::duration d) { total_[index(step)] += d; }

    // The step's mean in milliseconds over frames frames.
    double mean_ms(FrameStep step, int64_t frames) const;

  private:
    static size_t index(FrameStep step) { return static_cast<size_t>(step); }

    Clock::time_point last_;
    std::array<Clock::duration, kFrameSteps> total_{};
};

}  // namespace umo
