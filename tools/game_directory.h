#pragma once

#include <string>

namespace umo {

// A game directory as the runtime sees its own: absolute, so that the paths
// it builds beside the program resolve as they do there.
std::string game_directory(const std::string& dir);

}  // namespace umo
