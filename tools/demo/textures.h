#pragma once

#include "demo/canvas.h"

namespace umo::demo {

// The level's pictures, painted by code. Unless said otherwise each tiles
// seamlessly and is meant to repeat over a surface.

// Masonry.
Canvas paint_cobbles();
Canvas paint_stone_wall();
Canvas paint_bricks();
Canvas paint_floor_tiles();
Canvas paint_crypt_stone();
Canvas paint_flagstones();
Canvas paint_marble();
Canvas paint_concrete();

// Plants, wood and cloth.
Canvas paint_grass();
Canvas paint_planks();
Canvas paint_beams();
Canvas paint_door();    // one door leaf, not tiled
Canvas paint_banner();  // one banner, not tiled

// Metal, light and sky.
Canvas paint_metal();
Canvas paint_chrome();  // a bright polish under a reflection layer
Canvas paint_bronze();
Canvas paint_water();
Canvas paint_sky();
Canvas paint_reflection();  // a sphere map: the sky above and the ground below a horizon
Canvas paint_caustics();    // a bright shimmer for the third layer of the water
Canvas paint_crystal();
Canvas paint_flame();
Canvas paint_lamp_glass();
// Wrought iron bars with transparent gaps (its alpha channel cuts the holes).
Canvas paint_iron_grille();

}  // namespace umo::demo
