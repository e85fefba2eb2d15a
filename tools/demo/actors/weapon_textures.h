#pragma once

#include <cstdint>
#include <vector>

namespace umo::demo::actors {

// The weapon's material pictures, painted by code: G_1 metal (the drums),
// G_2 dark metal (barrel, frame, grip, screws), G_3 skin (the hands),
// G_4 trousers (the leg). n = 1 .. 4; the material file's bytes.
std::vector<uint8_t> weapon_material(int32_t n);

}  // namespace umo::demo::actors
