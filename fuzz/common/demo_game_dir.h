#pragma once

#include <string>

namespace umo::fuzz {

// The demo directory without its texture pack (so no streaming thread), for
// the targets that start the runtime on it: written into the temporary folder
// on the first call and removed when the program ends.
const std::string& demo_game_dir();

}  // namespace umo::fuzz
