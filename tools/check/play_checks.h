#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/check_report.h"
#include "scene/game_file.h"

namespace umo {

// What the runtime plays around without a word: a player's start the physics
// does not stand on ground (an error: the player cannot walk), objects drawn
// untextured, objects too far from the ground to be seen, objects far larger
// than the ground and objects of very many faces (warnings).
void check_play(const GameFile& g, const std::string& level, CheckReport& report);

// Every character of a message line that the HUD's text font draws as another
// glyph, one warning per line and character.
void check_message_glyphs(const std::vector<std::string>& lines, const std::string& path,
                          CheckReport& report);

// An object larger than this many times the ground's largest extent is
// reported (a model left at the scale it was made in).
inline constexpr double kLargerThanGround = 8.0;
// An object of more faces than this is reported: drawn on a software
// renderer, it alone takes a good part of a frame.
inline constexpr size_t kManyFaces = 50000;

}  // namespace umo
