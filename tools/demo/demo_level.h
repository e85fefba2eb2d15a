#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/game_file.h"

namespace umo::demo {

// The demo level's records, exactly as game.umg stores them.
GameFile build_demo_level();

// The level's pictures by the path its materials store, encoded.
std::map<std::string, std::vector<uint8_t>> encode_level_images();

// textures.ums for the level: the JPEG of every slot whose path ends in
// ".jpg", ".jpeg" or ".bmp", material by material, slot by slot.
std::vector<uint8_t> build_texture_pack(const GameFile& level,
                                        const std::map<std::string, std::vector<uint8_t>>& images);

// Writes everything of the level into dir: game.umg, textures.ums and the
// same pictures as files under data/Texturen, messages.txt, the HUD fonts
// under data/material and every sound under data/sounds (the shooter's and
// the level's). Creates the folders it needs; the same bytes on every run.
void write_demo_level(const std::string& dir);

// The files the game reads whatever the level (see scene/fixed_files.h): the
// HUD fonts, the game sounds, and the weapon's and the zombie's meshes,
// materials and animations. Creates the folders it needs.
void write_game_files(const std::string& dir);

}  // namespace umo::demo
