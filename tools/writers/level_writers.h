#pragma once

#include <array>
#include <string>
#include <vector>

#include "scene/game_file.h"
#include "writers/binary_writer.h"

namespace umo {

// Writers of the level file formats, the mirror images of the readers.

// A whole game file. The player's x and z are written negated, as the reader
// negates them back. main_light is the extra light record; the extra fog
// record is written with the defaults.
std::vector<uint8_t> write_game_file(const GameFile& g);

// An animation file (.anim).
std::vector<uint8_t> write_animation_file(const TAnimation& a);

// An object file (.umo) with both normal lists.
std::vector<uint8_t> write_object_file(const TObjekt& o);
// Writes it to path, so that TObjekt::load reads it back.
void save_object_file(const std::string& path, const TObjekt& o);

}  // namespace umo
