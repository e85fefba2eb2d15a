/*
 * Writes the demo level and then the demo actors into the same directory, the command's one
 * operand.
 */
#include "commands/commands.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"

namespace umo {

int command_demo(const ToolOptions& args, std::ostream& out, std::ostream& /*err*/) {
    const std::string& dir = args.positional()[0];
    demo::write_demo_level(dir);
    write_demo_actors(dir);
    out << "wrote the demo level into " << dir << "\n";
    return 0;
}

}  // namespace umo
