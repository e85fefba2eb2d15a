#pragma once

#include <cstddef>

namespace umo {

// The steps of one frame, in the order the frame runs them.
enum class FrameStep { streaming, keys, scripts, animation, physics, game, draw, swap, Count };

constexpr size_t kFrameSteps = static_cast<size_t>(FrameStep::Count);

// The frame's names for its steps, as a timedemo prints them.
const char* frame_step_name(FrameStep step);

// Told by the frame when it begins and when each step has ended, so that a
// timedemo can take each step's share of the frame. The frame only calls it
// when one is installed.
class StepTimer {
  public:
    virtual ~StepTimer() = default;
    virtual void frame_began() = 0;
    virtual void step_ended(FrameStep step) = 0;
};

}  // namespace umo
