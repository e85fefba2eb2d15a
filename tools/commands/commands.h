#pragma once

#include <ostream>

#include "command_line.h"

namespace umo {

// Runs the command args[0] names with the rest of args.
int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err);

int command_dump(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_validate(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_decode(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_wav(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_demo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_new(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_build(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_pack(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_import_obj(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_check(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_timedemo(const ToolArgs& args, std::ostream& out, std::ostream& err);
int command_shot(const ToolArgs& args, std::ostream& out, std::ostream& err);

}  // namespace umo
