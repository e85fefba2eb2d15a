#include "game_directory.h"

#include <filesystem>

namespace umo {

std::string game_directory(const std::string& dir) {
    std::string abs = std::filesystem::absolute(dir).lexically_normal().string();
    while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
    return abs;
}

std::string path_in(const std::string& dir, const std::string& path) {
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    if (prefix.empty() || path.compare(0, prefix.size(), prefix) != 0) return path;
    return path.substr(prefix.size());
}

}  // namespace umo
