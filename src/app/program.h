#pragma once

namespace umo {

// The program entry: the window, start-up, then the message loop until the
// window closes. Returns the exit status.
int run_program();

}  // namespace umo
