#include "commands/commands.h"
#include "core/file_io.h"
#include "core/random.h"
#include "validate.h"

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
    return problems.empty() ? 0 : 1;
}

}  // namespace umo
