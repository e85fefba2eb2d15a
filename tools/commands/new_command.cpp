#include <filesystem>

#include "commands/commands.h"
#include "demo/starter_level.h"

namespace umo {

int command_new(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || asks_help(args)) {
        return usage(args, out, err,
                     "usage: umo-tool new DIR\n"
                     "  writes the smallest playable level into DIR, which must be new or empty:\n"
                     "  one walled room, the player's start on its floor, a light, a message,\n"
                     "  three pictures, and the game's own files (fonts, game sounds, weapon,\n"
                     "  zombie). umo-tool dump DIR/game.umg gives its JSON to build on\n");
    }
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
