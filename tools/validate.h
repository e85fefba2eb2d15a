#pragma once

#include <string>
#include <vector>

#include "scene/game_file.h"

namespace umo {

// Every index of a level that points outside its registry, one line each:
// materials, parents and parent cycles, face corners, line ends, script
// targets by opcode, and message numbers when the messages are given.
std::vector<std::string> validate_game_file(const GameFile& g,
                                            const std::vector<std::string>* messages);

}  // namespace umo
