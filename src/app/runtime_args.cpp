#include "app/runtime_args.h"

#include <filesystem>
#include <system_error>

namespace umo {

const char* const kRuntimeUsage =
    "usage: umo-runtime [GAME_DIR]\n"
    "  plays the level in GAME_DIR (game.umg, messages.txt, data/ and the optional\n"
    "  textures.ums); without GAME_DIR, the level in the program's own directory.\n"
    "  UMO_RECORD=FILE writes the run's input to FILE.\n";

RuntimeArgs parse_runtime_args(const std::vector<std::string>& args,
                               const std::string& program_dir) {
    namespace fs = std::filesystem;
    RuntimeArgs r;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") r.help = true;
        if (a == "--version") r.version = true;
    }
    if (r.help || r.version) return r;
    if (args.size() > 1) {
        r.problem = "one game directory at most";
        return r;
    }
    if (args.empty()) {
        r.game_dir = program_dir;
        return r;
    }
    const std::string& dir = args[0];
    std::error_code ec;
    if (!dir.empty() && dir[0] == '-') {
        r.problem = "unknown option " + dir;
    } else if (!fs::is_directory(dir, ec)) {
        r.problem = dir + ": no such directory";
    } else {
        r.game_dir = fs::absolute(dir, ec).lexically_normal().string();
        // A trailing separator would be doubled where names are joined to it.
        if (r.game_dir.size() > 1 && r.game_dir.back() == '/') r.game_dir.pop_back();
    }
    return r;
}

}  // namespace umo
