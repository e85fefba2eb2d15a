#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/random.h"
#include "scene/game_file.h"
#include "support/temp_dir.h"

namespace umo::test {

// A unit triangle object with normals, at the given position.
std::unique_ptr<TObjekt> triangle_object(Random& random, const std::string& name, double x,
                                         double z);

// A small level: the player, one triangle, one light, one material, one
// animation, two scripts, one sound, two fog volumes and one line set.
GameFile small_level(Random& random);

void write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace umo::test
