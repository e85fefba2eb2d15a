#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace umo {

// umo-tool: each command takes its arguments (after the command name) and
// returns the exit status.
using ToolArgs = std::vector<std::string>;

int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err);

int command_dump(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_validate(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_decode(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_wav(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_demo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_timedemo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_shot(const ToolArgs& args, std::ostream& out, std::ostream& err);

}  // namespace umo
