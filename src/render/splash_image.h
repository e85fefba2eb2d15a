#pragma once

#include "render/image/image.h"

namespace umo {

// The loading screen's splash picture, 437 x 191 pixels, painted by code: a
// night sky over a red horizon with a skyline, the title "Umo Runtime" and
// the game's name "Vrask". R, G, B, A rows, bottom row first. Made once.
const DecodedImage& splash_image();

inline constexpr int32_t kSplashWidth = 437;
inline constexpr int32_t kSplashHeight = 191;

}  // namespace umo
