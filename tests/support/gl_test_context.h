#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/offscreen_platform.h"

namespace umo::test {

// A hidden window with a legacy GL context on SDL's offscreen driver (Mesa's
// software rasterizer), for tests that draw and read pixels back. No X server
// is needed.
class GlTestContext {
  public:
    GlTestContext(int32_t width = 64, int32_t height = 64);

    SdlPlatform& platform() { return platform_; }
    int32_t width() const { return platform_.screen_width(); }
    int32_t height() const { return platform_.screen_height(); }

    // The back buffer as RGBA bytes, bottom row first.
    std::vector<uint8_t> read_pixels() const;
    // One pixel (x from the left, y from the bottom) as RGBA.
    std::array<uint8_t, 4> pixel(int32_t x, int32_t y) const;

  private:
    OffscreenPlatform platform_;
};

// The texels GL holds for a texture, as R, G, B, A rows bottom first.
std::vector<uint8_t> texels(uint32_t name);

}  // namespace umo::test
