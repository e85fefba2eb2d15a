#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace umo {

// Where the loading screen's parts go, in window pixels from the top-left
// corner: the picture control (441 x 193, the splash picture at its top-left)
// centred on the screen, the label 50 pixels in from its left edge and 50
// pixels up from its bottom edge.
struct LoadingScreenLayout {
    int32_t image_left = 0;
    int32_t image_top = 0;
    int32_t label_left = 0;
    int32_t label_top = 0;
};

inline constexpr int32_t kSplashControlWidth = 441;
inline constexpr int32_t kSplashControlHeight = 193;
// The label's text height in pixels.
inline constexpr int32_t kLabelTextHeight = 19;

LoadingScreenLayout loading_screen_layout(int32_t screen_w, int32_t screen_h);

// Paints the loading screen into the current GL context's back buffer: black,
// the splash picture, and label in red. Loading binds textures meanwhile, so
// it leaves the GL state exactly as it found it; the caller swaps.
void paint_loading_screen(int32_t screen_w, int32_t screen_h, const std::string& label);

// The loading screen's label as loading sets it: the shell shows text and
// waits wait_ms while the window repaints. Empty, loading shows nothing.
using LoadingProgress = std::function<void(const std::string& text, int32_t wait_ms)>;

}  // namespace umo
