#pragma once

#include "demo/level_builder.h"

namespace umo::demo {

// The five lights that shine (the hall's spot first, as only the light at
// index 0 can be a spot), the clock light that carries sektion 9 and is never
// placed, and the extra main light record.
void add_level_lights(LevelBuilder& b);

// Three fog volumes along the route, each with its own colour: blue dusk in
// the courtyard, a green-brown haze in the hall, a dark red in the crypt.
void add_level_fog(LevelBuilder& b);

// Cobwebs in the crypt's corners and the banner's guy rope.
void add_level_lines(LevelBuilder& b);

}  // namespace umo::demo
