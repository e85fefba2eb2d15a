#pragma once

#include <string>

namespace umo {

// A game directory as the runtime sees its own: absolute, so that the paths
// it builds beside the program resolve as they do there.
std::string game_directory(const std::string& dir);

// path relative to dir when it lies inside it, for reports.
std::string path_in(const std::string& dir, const std::string& path);

}  // namespace umo
