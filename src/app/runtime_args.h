#pragma once

#include <string>
#include <vector>

namespace umo {

extern const char* const kRuntimeUsage;

// What the program's command line asks for: the game directory to play, or
// the usage (asked for, or with what is wrong with the arguments).
struct RuntimeArgs {
    // Absolute: the loaders join stored paths to it, and so does the texture thread.
    std::string game_dir;
    bool help = false;
    bool version = false;
    std::string problem;
};

// args without the program's name. No argument plays the level beside the
// program (program_dir); one names the game directory.
RuntimeArgs parse_runtime_args(const std::vector<std::string>& args,
                               const std::string& program_dir);

}  // namespace umo
