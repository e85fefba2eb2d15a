/*
 * Gives each frame step the fixed text a timedemo prints for it.
 */
#include "app/step_timer.h"

namespace umo {

const char* frame_step_name(FrameStep step) {
    switch (step) {
        case FrameStep::streaming:
            return "streaming";
        case FrameStep::keys:
            return "keys";
        case FrameStep::scripts:
            return "scripts";
        case FrameStep::animation:
            return "animation";
        case FrameStep::physics:
            return "physics";
        case FrameStep::game:
            return "game";
        case FrameStep::draw:
            return "draw";
        case FrameStep::swap:
            return "swap";
        // Count is no step; it is listed so that the switch covers the whole enum, and it yields
        // the empty name below.
        case FrameStep::Count:
            break;
    }
    return "";
}

}  // namespace umo
