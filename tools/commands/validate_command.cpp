/*
 * Checks a level for indices that point nowhere, optionally with a messages file as well.
 */
#include "commands/commands.h"
#include "core/file_io.h"
#include "core/random.h"
#include "validate.h"

namespace umo {

// Lists the level's dangling indices; fails when there is any.
int command_validate(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2 || asks_help(args)) {
        return usage(args, out, err,
                     "usage: umo-tool validate game.umg [messages.txt]\n"
                     "  lists every index of the level that points nowhere, one per line\n");
    }
    // The fixed seed makes each run start from the same random state.
    Random random(0);
    const GameFile g = read_game_file(args[0], random);
    std::vector<std::string> messages;
    if (args.size() == 2) messages = read_text_lines(args[1]);
    // A null pointer means that no messages file was given, which differs from a file without
    // lines.
    const auto problems = validate_game_file(g, args.size() == 2 ? &messages : nullptr);
    for (const auto& line : problems) out << line << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace umo
