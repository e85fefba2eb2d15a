#include "game_directory.h"

#include <filesystem>

namespace umo {

std::string game_directory(const std::string& dir) {
    std::string abs = std::filesystem::absolute(dir).lexically_normal().string();
    while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
    return abs;
}

}  // namespace umo
