#pragma once

#include <string>

namespace umo {

// Writes the shooter's own files under dir: the weapon and zombie meshes
// (data/Objekte), their materials (data/Material) and their animations
// (data/Animationen). Creates the folders it needs. The bytes are the same on
// every run.
void write_demo_actors(const std::string& dir);

}  // namespace umo
