#pragma once

#include <string>

#include "render/loading_screen.h"

namespace umo {

struct World;

// Loads the images of the texture pack (textures.ums in the program's
// directory) that the objects of sector 0 use, showing its step on the
// loading screen.
void buildtextures(World& world, const std::string& program_dir, const LoadingProgress& progress);

}  // namespace umo
