#pragma once

#include "demo/level_builder.h"

namespace umo::demo {

// Adds the level's materials. Each serves the objects of one sector only:
// the texture streaming loads and releases a material by the sectors of the
// objects that use it, and one shared by sectors far apart would be released
// and loaded again over and over. The multi-layer materials are in sector 0,
// whose layers 2 and 3 the texture pack loads at start-up. The TGA comes
// TGAs come last, where no entry of the pack is looked for after them.
void add_level_materials(LevelBuilder& b);

}  // namespace umo::demo
