#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace umo {

// umo-tool: each command takes its arguments (after the command name) and
// returns the exit status.
using ToolArgs = std::vector<std::string>;

int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err);

// True when the arguments ask for a command's help.
bool asks_help(const ToolArgs& args);
// Prints a command's usage: on out with status 0 when help was asked for, on
// err with status 2 when the arguments do not fit.
int usage(const ToolArgs& args, std::ostream& out, std::ostream& err, const char* text);

int command_dump(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_validate(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_decode(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_wav(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_demo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_build(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_pack(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_import_obj(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_check(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_timedemo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_shot(const ToolArgs& args, std::ostream& out, std::ostream& err);

}  // namespace umo
