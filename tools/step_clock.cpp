/*
 * Charges the time since the previous mark to the step just ended, then moves the mark, so
 * consecutive steps leave no gap.
 */
#include "tools/step_clock.h"

namespace umo {

void StepClock::step_ended(FrameStep step) {
    const Clock::time_point now = Clock::now();
    total_[index(step)] += now - last_;
    last_ = now;
}

double StepClock::mean_ms(FrameStep step, int64_t frames) const {
    if (frames <= 0) return 0;
    const std::chrono::duration<double, std::milli> ms = total_[index(step)];
    return ms.count() / static_cast<double>(frames);
}

}  // namespace umo
