#pragma once

namespace umo {

// The program's version, as CMakeLists.txt's project() names it (the one
// place it is written); the runtime and the tool print it for --version.
extern const char* const kVersion;

}  // namespace umo
