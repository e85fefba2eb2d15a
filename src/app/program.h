#pragma once

#include <string>
#include <vector>

namespace umo {

// The program entry: the window, start-up, then the message loop until the
// window closes. args are the command line without the program's name.
// Returns the exit status.
int run_program(const std::vector<std::string>& args);

}  // namespace umo
