#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/commands.h"

namespace umo::test {

struct ToolRun {
    int status;
    std::string out, err;
};

// umo-tool in this process.
ToolRun run_tool(const ToolArgs& args);

// The demo game directory, written once per test process (ctest runs each
// test as a process of its own) and removed when the process ends.
const std::string& demo_game_dir();
// A fresh, empty directory of this process, removed when it ends.
const std::string& scratch_dir();

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;  // top row first

    // The mean red, green and blue (0..255) of the w x h pixels from (x, y),
    // counted from the top left.
    std::array<double, 3> mean(int32_t x, int32_t y, int32_t w, int32_t h) const;
};

Picture read_png(const std::string& path);

}  // namespace umo::test
