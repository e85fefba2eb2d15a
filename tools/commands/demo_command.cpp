/*
 * Writes the demo game directory in two parts, the level and the actors, both into the one DIR
 * argument.
 */
#include "commands/commands.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"

namespace umo {

int command_demo(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || asks_help(args)) {
        return usage(
            args, out, err,
            "usage: umo-tool demo DIR\n"
            "  writes the complete demo game directory into DIR: the level, its\n"
            "  texture pack and messages, the fonts, the sounds, the weapon and the zombie\n");
    }
    demo::write_demo_level(args[0]);
    write_demo_actors(args[0]);
    // Reached only when neither writer threw, so the line stands for a finished directory.
    out << "wrote the demo level into " << args[0] << "\n";
    return 0;
}

}  // namespace umo
