#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "scene/animation.h"

namespace umo {

// Starts a pass of a at the current tick count, read once for the start and
// once more for the end, in this order (the order in which a call's
// arguments are evaluated is left open, so they are read one by one).
inline void start_now(TAnimation& a, const Platform& platform) {
    const uint32_t start = platform.ticks();
    a.start(start, platform.ticks());
}

}  // namespace umo
