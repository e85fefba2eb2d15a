#pragma once

#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/file_checks.h"
#include "scene/game_file.h"

namespace umo {

// The level's own files: the material images (from their files or from the
// pack, by the rules the loader follows), the pack's entries, the sounds.
void check_level_files(const GameFile& g, const std::string& dir, FileChecks& files,
                       CheckReport& report);

// The files the game module and the HUD load whatever the level: the
// weapon's and the zombie's meshes, materials and animations, the game
// sounds and the two fonts. The zombie's mesh is needed only with enemies.
void check_fixed_files(bool enemies, const std::string& dir, FileChecks& files);

// The object files the runtime reads from data/Objekte: the weapon's and the
// zombie's meshes.
std::vector<std::string> fixed_object_files();

// Whether the level has enemy markers (objects after the player with wall set).
bool has_enemy_markers(const GameFile& g);

}  // namespace umo
