/*
 * Turns paths stored with either kind of slash into paths on this system. resolve_stored_path
 * splits the text and has walk look for an existing match below the program's directory or the
 * root; when there is none, program_file joins the parts as they are spelled.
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

// Empty components are dropped, so a leading slash leaves no trace here and callers must test the
// raw string for it.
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

// Follows the components from base, matching case-insensitively where needed.
bool walk(const fs::path& base, const std::vector<std::string>& parts, size_t first,
          fs::path& out) {
    fs::path cur = base;
    std::error_code ec;
    for (size_t i = first; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            cur = cur.parent_path();
            continue;
        }
        fs::path exact = cur / part;
        // The exact spelling goes first, so it wins over names that differ only in case.
        if (fs::exists(exact, ec)) {
            cur = exact;
            continue;
        }
        bool found = false;
        // A directory that cannot be opened gives an empty iteration through ec, and the component
        // counts as not found.
        for (const auto& entry : fs::directory_iterator(cur, ec)) {
            if (strcasecmp(entry.path().filename().c_str(), part.c_str()) == 0) {
                cur = entry.path();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    // Set only on success; with no components left this is base itself.
    out = cur;
    return true;
}

bool has_drive_letter(const std::string& s) {
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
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
    const auto parts = split_components(stored);
    const bool absolute = has_drive_letter(stored) || (!stored.empty() && stored[0] == '/');
    fs::path found;
    if (!absolute) {
        if (walk(program_dir, parts, 0, found)) return found.string();
        return program_file(program_dir, stored);
    }
    if (!has_drive_letter(stored) && walk("/", parts, 0, found)) return found.string();
    // Another machine's absolute path: try its trailing components under our directory.
    const size_t first = has_drive_letter(stored) ? 1 : 0;
    // Longest tail first: "C:\Game\Maps\a.dat" is tried as Game/Maps/a.dat, then Maps/a.dat, then
    // a.dat, so the match keeping the most directories wins.
    for (size_t i = first; i < parts.size(); ++i) {
        if (walk(program_dir, parts, i, found)) return found.string();
    }
    return program_file(program_dir, parts.empty() ? std::string() : parts.back());
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    // Directories do not count, and an error reads as false.
    return fs::is_regular_file(path, ec);
}

}  // namespace umo
