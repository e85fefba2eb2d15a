/*
 * Normalises and checks a directory, and shortens paths for reports.
 */
#include "tools/game_directory.h"

#include <filesystem>

#include "core/error.h"
#include "core/file_handle.h"

namespace umo {

namespace fs = std::filesystem;

std::string game_directory(const std::string& dir) {
    // Normalising keeps a trailing slash, so it is stripped next; the size test leaves the root
    // "/" whole.
    std::string abs = fs::absolute(dir).lexically_normal().string();
    while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
    return abs;
}

void require_directory(const std::string& dir) {
    std::error_code ec;
    // With ec a failed lookup gives a status, not an exception, so the messages below apply.
    const fs::file_status st = fs::status(dir, ec);
    if (fs::is_directory(st)) return;
    if (!fs::exists(st)) throw Error(dir + ": no such directory");
    const std::string kind = non_file_kind(dir);
    throw Error(dir + ": not a directory but " + (kind.empty() ? "a file" : kind));
}

std::string path_in(const std::string& dir, const std::string& path) {
    // The added slash keeps "game" from matching "game2/a", while "game/a" becomes "a".
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    if (prefix.empty() || path.compare(0, prefix.size(), prefix) != 0) return path;
    return path.substr(prefix.size());
}

}  // namespace umo
