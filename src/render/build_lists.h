#pragma once

namespace umo {

class TORender;
struct World;

// Compiles the display lists of every listed level object (the player never
// gets one).
void buildlist(World& world, TORender& orender);

}  // namespace umo
