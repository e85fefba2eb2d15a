/*
 * Writes the starter level into the folder named by the first argument, provided that path does
 * not exist yet or is an empty folder; otherwise reports it and returns 1.
 */
#include <filesystem>

#include "commands/commands.h"
#include "demo/starter_level.h"

namespace umo {

int command_new(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    const ToolArgs& args = options.positional();
    namespace fs = std::filesystem;
    std::error_code ec;
    // An author's level is never written over.
    if (fs::exists(args[0], ec) && !(fs::is_directory(args[0], ec) && fs::is_empty(args[0], ec))) {
        err << args[0] << ": exists and is not an empty folder\n";
        return 1;
    }
    demo::write_starter_level(args[0]);
    out << "wrote a new level into " << args[0] << "\n";
    return 0;
}

}  // namespace umo
