#pragma once

#include <filesystem>

namespace umo::bench {

// The shooter's files in dir: the demo's meshes, materials and animations,
// and short sounds (the game sounds are never positioned, their content does
// not matter).
void write_game_data_dir(const std::filesystem::path& dir);

}  // namespace umo::bench
