/*
 * Turns path text written with either slash into paths under a given program directory. A stored
 * path is first reduced to its components, with drive letter, "." and ".." settled purely on the
 * text, and only then looked up on disk one directory level at a time. Because that reduction
 * comes first, no ".." reaches the look-up or the fallback join. The same reduction also serves
 * the check that describes what is odd about a stored path, so both agree on what counts as
 * climbing.
 */
#include "core/paths.h"

#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace umo {

namespace fs = std::filesystem;

namespace {

// Empty components are dropped, so leading, doubled and trailing separators vanish: "\\server\a\"
// gives "server", "a".
std::vector<std::string> split_components(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

bool has_drive_letter(const std::string& s) {
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

// A stored path's components under the game directory: its drive letter,
// "." and ".." above the top dropped, every other ".." taking back the
// component before it (as the system the levels come from reads them).
struct Contained {
    std::vector<std::string> parts;
    bool climbed = false;  // a ".." would have left the directory
};

// For "C:\a\..\..\b" the first ".." removes "a", the second finds nothing left and sets climbed,
// and parts ends as just "b".
Contained contained_components(const std::string& stored) {
    Contained c;
    for (std::string& part :
         split_components(has_drive_letter(stored) ? stored.substr(2) : stored)) {
        if (part == ".") continue;
        if (part != "..") {
            c.parts.push_back(std::move(part));
        } else if (c.parts.empty()) {
            c.climbed = true;
        } else {
            c.parts.pop_back();
        }
    }
    return c;
}

// Follows the components from base, matching case-insensitively where needed.
bool walk(const fs::path& base, const std::vector<std::string>& parts, size_t first,
          fs::path& out) {
    fs::path cur = base;
    std::error_code ec;
    for (size_t i = first; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        fs::path exact = cur / part;
        // The exact spelling is tried first, so it wins over a neighbour differing only in case
        // and spares listing the directory.
        if (fs::exists(exact, ec)) {
            cur = exact;
            continue;
        }
        bool found = false;
        // With ec, a cur that cannot be opened as a directory yields an empty range, so the
        // component counts as not found instead of throwing.
        for (const auto& entry : fs::directory_iterator(cur, ec)) {
            if (strcasecmp(entry.path().filename().c_str(), part.c_str()) == 0) {
                cur = entry.path();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    out = cur;
    return true;
}

bool starts_at_root(const std::string& stored) {
    return has_drive_letter(stored) || stored.starts_with('/');
}

std::string joined(const std::string& program_dir, const std::vector<std::string>& parts,
                   size_t first) {
    fs::path p = program_dir;
    for (size_t i = first; i < parts.size(); ++i) p /= parts[i];
    return p.string();
}

}  // namespace

std::string program_directory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string();
    return exe.parent_path().string();
}

std::string program_file(const std::string& program_dir, const std::string& name) {
    fs::path p = program_dir;
    for (const auto& part : split_components(name)) p /= part;
    return p.string();
}

std::string resolve_stored_path(const std::string& program_dir, const std::string& stored) {
    // What follows a NUL byte would pass the ending checks, and no file opens "".
    if (stored.find('\0') != std::string::npos) return "";
    const std::vector<std::string> parts = contained_components(stored).parts;
    fs::path found;
    if (!starts_at_root(stored)) {
        if (walk(program_dir, parts, 0, found)) return found.string();
        return joined(program_dir, parts, 0);
    }
    // Another machine's absolute path: try its trailing components under our directory.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (walk(program_dir, parts, i, found)) return found.string();
    }
    // Nothing matched, so only the last component is joined; the empty test keeps size() - 1 from
    // wrapping around.
    return joined(program_dir, parts, parts.empty() ? 0 : parts.size() - 1);
}

std::string stored_path_problem(const std::string& stored) {
    if (stored.find('\0') != std::string::npos) return "holds a NUL byte: no file is opened";
    // Tested before the leading slash, so "/../a" is reported as climbing.
    if (contained_components(stored).climbed) {
        return "climbs above the game directory with \"..\": it stops at the game directory";
    }
    if (stored.starts_with('/')) {
        return "starts at the root: it is looked up under the game directory";
    }
    return "";
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    // Directories and failed look-ups both give false.
    return fs::is_regular_file(path, ec);
}

}  // namespace umo
