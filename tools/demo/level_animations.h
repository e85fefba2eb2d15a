#pragma once

#include "demo/level_builder.h"

namespace umo::demo {

// The level's animations: the banner's waving cloth (a mesh animation), the
// torch's flicker (a light's colour), the lamps' sway and the bell's swing,
// the gate, the hall's spot coming up, the crystal's pulse and awakening, and
// the clock that times the ambient loop. Needs the objects and lights.
void add_level_animations(LevelBuilder& b);

}  // namespace umo::demo
