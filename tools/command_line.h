#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace umo {

// umo-tool: each command takes its arguments (after the command name) and
// returns the exit status.
using ToolArgs = std::vector<std::string>;

class ToolOptions;

// One option of a command: "--name VALUE" when it takes a value, a flag when
// value is null.
struct CommandOption {
    const char* name;
    // What the value is, as the usage shows it ("N", "WxH").
    const char* value;
    // What the option does; each "\n" starts a line of its own under it.
    const char* help;
};

// A row of umo-tool's command table: its usage and the options its command
// line may hold, so that what the help says and what the parser takes are
// one list.
struct Command {
    const char* name;
    // As the usage shows them; a bracketed one may be left out:
    // "game.umg [messages.txt]".
    const char* operands;
    // One line for umo-tool --help.
    const char* summary;
    // What the command does, for its own --help; "\n" between lines.
    const char* about;
    std::vector<CommandOption> options;
    int (*run)(const ToolOptions& args, std::ostream& out, std::ostream& err);
};

// "shot GAME_DIR OUT.png [--at X,Y,Z] ... [--no-culling]"
std::string command_synopsis(const Command& c);
// The usage line, what the command does and every option with its help.
std::string command_usage(const Command& c);
// Reads args by c's options and runs c: -h or --help prints the usage on out
// (status 0); an unknown option or one without its value is one line on err,
// too few or too many operands the usage on err (status 2); an Error the
// command throws is its one line on err (status 1).
int run_command(const Command& c, const ToolArgs& args, std::ostream& out, std::ostream& err);

}  // namespace umo
