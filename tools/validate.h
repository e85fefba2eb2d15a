#pragma once

#include <string>
#include <vector>

#include "scene/game_file.h"

namespace umo {

// Every index of a level that points outside its registry, one line each:
// materials, parents and parent cycles, face corners, line ends, script
// targets by opcode, and message numbers when the messages are given.
// Without materials, the objects' material indices are left out (an object
// with none is drawn untextured, which check tells as a warning).
std::vector<std::string> validate_game_file(const GameFile& g,
                                            const std::vector<std::string>* messages,
                                            bool materials = true);

}  // namespace umo
