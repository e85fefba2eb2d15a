#pragma once

#include <cstdint>

#include "platform/sdl_platform.h"

namespace umo {

// The program's SDL platform on SDL's offscreen driver: a GL context on the
// software rasterizer with no display at all, for playing a level unseen.
// Swaps do not wait for a display refresh, so a timedemo measures the frames
// themselves; each swap waits until its frame is drawn.
class OffscreenPlatform : public SdlPlatform {
  public:
    OffscreenPlatform(int32_t width, int32_t height);
    void swap_buffers() override;

  private:
    void* finish_ = nullptr;
};

}  // namespace umo
