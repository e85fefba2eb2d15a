#pragma once

#include <string>

namespace umo {

// A game directory as the runtime sees its own: absolute, so that the paths
// it builds beside the program resolve as they do there.
std::string game_directory(const std::string& dir);

// Fails with one line when dir is no directory ("DIR: no such directory",
// "DIR: not a directory but a file"), before a command reports each file
// of it missing.
void require_directory(const std::string& dir);

// path relative to dir when it lies inside it, for reports.
std::string path_in(const std::string& dir, const std::string& path);

}  // namespace umo
