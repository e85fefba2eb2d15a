#pragma once

#include "demo/actors/primitives.h"

// Where the zombie's mesh takes its texture from, shared by the mesh and the
// three painted skins. Lofts run s round the body (0 and 1 at the back, the
// front at 0.5) and t from their first ring to their last.
namespace umo::demo::actors::zombie_atlas {

inline constexpr int32_t kSize = 256;

inline constexpr PixelRect kShirt{0, 0, 128, 128};   // torso, hips to shoulders
inline constexpr PixelRect kHead{128, 0, 256, 128};  // neck to crown
inline constexpr PixelRect kArm{0, 128, 64, 256};    // shoulder to wrist
inline constexpr PixelRect kLeg{64, 128, 128, 256};  // hip to ankle
inline constexpr PixelRect kHand{128, 128, 192, 192};
inline constexpr PixelRect kShoe{192, 128, 256, 192};
inline constexpr PixelRect kCap{128, 192, 192, 256};    // the ends of the body's tubes
inline constexpr PixelRect kCrown{192, 192, 256, 256};  // the top of the head

inline UvRect uv(const PixelRect& r) {
    return atlas_uv(r, kSize);
}

}  // namespace umo::demo::actors::zombie_atlas
