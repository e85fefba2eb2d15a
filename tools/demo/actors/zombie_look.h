#pragma once

#include <cstdint>

#include "demo/canvas.h"

namespace umo::demo::actors {

enum class ShirtPattern { plain, check, rag };

// What sets one zombie skin apart from the others.
struct ZombieLook {
    Rgb skin, rot;      // skin tone, and the blotches of decay
    Rgb shirt, stripe;  // shirt and its pattern colour
    ShirtPattern pattern;
    bool tie;
    Rgb trousers, hair, shoes;
    double sleeve_end;  // where the sleeve ends, shoulder 0 .. wrist 1
    double tatters;     // how torn the clothes are, 0 .. 1
    uint32_t seed;
};

// Painters of the zombie atlas regions, in the regions' own coordinates.
Rgb zombie_skin(const ZombieLook& z, double u, double v);
Rgb zombie_torso(const ZombieLook& z, double u, double v);
Rgb zombie_head(const ZombieLook& z, double u, double v);
Rgb zombie_arm(const ZombieLook& z, double u, double v);
Rgb zombie_leg(const ZombieLook& z, double u, double v);
Rgb zombie_shoe(const ZombieLook& z, double u, double v);
Rgb zombie_hair(const ZombieLook& z, double u, double v);

}  // namespace umo::demo::actors
