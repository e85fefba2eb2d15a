#include "commands/commands.h"
#include "core/file_io.h"
#include "core/random.h"
#include "tools/validate.h"

namespace umo {

// Lists the level's dangling indices; fails when there is any.
int command_validate(const ToolOptions& options, std::ostream& out, std::ostream& /*err*/) {
    const ToolArgs& args = options.positional();
    Random random(0);
    const GameFile g = read_game_file(args[0], random);
    std::vector<std::string> messages;
    if (args.size() == 2) messages = read_text_lines(args[1]);
    const auto problems = validate_game_file(g, args.size() == 2 ? &messages : nullptr);
    for (const auto& line : problems) out << line << "\n";
    if (!problems.empty()) return 1;
    // Said, so that a silent success is not taken for a command that did nothing.
    out << args[0] << ": no problems: every index points at a record"
        << (args.size() == 2 ? ", every message at a line of " + args[1]
                             : " (messages unchecked: give messages.txt)")
        << "\n";
    return 0;
}

}  // namespace umo
