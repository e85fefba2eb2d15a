#pragma once

#include "demo/actors/primitives.h"

// Where the weapon's meshes take their texture from: regions of the four
// material pictures, shared by the mesh builders and the painters.
namespace umo::demo::actors::weapon_atlas {

inline constexpr int32_t kSize = 256;

// G_1, metal (the drums).
inline constexpr PixelRect kDrumSide{0, 0, 256, 160};
inline constexpr PixelRect kDrumFace{0, 160, 96, 256};

// G_2, dark metal (barrel, frame, grip, screws).
inline constexpr PixelRect kBlued{0, 0, 256, 128};
inline constexpr PixelRect kBarrel{0, 0, 32, 128};
inline constexpr PixelRect kGrip{0, 128, 128, 256};
inline constexpr PixelRect kScrewHead{128, 128, 192, 192};
inline constexpr PixelRect kBore{192, 128, 256, 192};
inline constexpr PixelRect kWorn{128, 192, 256, 256};

// G_3, skin (both hands).
inline constexpr PixelRect kSkin{0, 0, 128, 192};
inline constexpr PixelRect kForearm{128, 0, 256, 192};  // wrist, then the sleeve
inline constexpr PixelRect kNail{0, 192, 64, 256};
inline constexpr PixelRect kKnuckle{64, 192, 256, 256};

// G_4, trousers (the leg).
inline constexpr PixelRect kCloth{0, 0, 256, 176};
inline constexpr PixelRect kShoe{0, 176, 192, 256};
inline constexpr PixelRect kSole{192, 176, 256, 256};

inline UvRect uv(const PixelRect& r) {
    return atlas_uv(r, kSize);
}

}  // namespace umo::demo::actors::weapon_atlas
