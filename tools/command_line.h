#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace umo {

// umo-tool: each command takes its arguments (after the command name) and
// returns the exit status.
using ToolArgs = std::vector<std::string>;

// True when the arguments ask for a command's help.
bool asks_help(const ToolArgs& args);
// Prints a command's usage: on out with status 0 when help was asked for, on
// err with status 2 when the arguments do not fit.
int usage(const ToolArgs& args, std::ostream& out, std::ostream& err, const char* text);

}  // namespace umo
