#pragma once

#include <string>

#include "scene/game_file.h"

namespace umo::demo {

// The smallest level to play and build on: one walled room with a floor, the
// player's start on it looking along +x, one light, and a message at start.
GameFile build_starter_level();

// Writes the starter level into dir: game.umg, messages.txt, the pictures
// its materials and an author's first rooms use (data/Texturen), and the
// game's fixed files. Creates the folders it needs.
void write_starter_level(const std::string& dir);

}  // namespace umo::demo
