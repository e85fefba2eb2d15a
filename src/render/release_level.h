#pragma once

namespace umo {

class TORender;
struct World;

// Deletes the GL names a level holds: its materials' textures, its objects'
// display lists and the HUD's font textures, and sets them to 0. For a level
// that is replaced while the GL context lives on.
void release_level_gl(World& world, TORender& orender);

}  // namespace umo
