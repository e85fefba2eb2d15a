#pragma once

#include "demo/level_builder.h"

namespace umo::demo {

// The parts of the route, one sector each, in the order the player meets
// them. They need the level's materials.
void build_courtyard(LevelBuilder& b);  // sector 0: where the player starts
void build_stairway(LevelBuilder& b);   // sector 1: steps up to a landing 2.0 high
void build_hall(LevelBuilder& b);       // sector 2: the balcony to drop from, two zombies
void build_corridor(LevelBuilder& b);   // sector 3: the gate that opens as the player nears
void build_crypt(LevelBuilder& b);      // sector 4
void build_chamber(LevelBuilder& b);    // sector 5: the altar with the crystal

}  // namespace umo::demo
