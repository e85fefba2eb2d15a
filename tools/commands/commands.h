#pragma once

#include <ostream>
#include <span>

#include "tools/command_line.h"
#include "tools/tool_options.h"

namespace umo {

// Runs the command args[0] names with the rest of args.
int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err);

// The table of commands, in the order umo-tool --help lists them.
std::span<const Command> tool_commands();

// Each command gets its operands and options read by its row of the table.
int command_dump(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_validate(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_decode(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_wav(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_demo(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_new(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_build(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_pack(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_import_obj(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_check(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_timedemo(const ToolOptions& args, std::ostream& out, std::ostream& err);
int command_shot(const ToolOptions& args, std::ostream& out, std::ostream& err);

}  // namespace umo
