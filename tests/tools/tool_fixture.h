#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "scene/game_file.h"
#include "support/temp_dir.h"

namespace umo::tooltest {

namespace fs = std::filesystem;

struct ToolResult {
    int status;
    std::string out, err;
};

ToolResult tool(const ToolArgs& args);

using test::TempDir;

// The demo game directory, written once for the whole test program.
const fs::path& demo_dir();
// A copy of the demo directory to change.
void copy_demo(const fs::path& to);

std::vector<uint8_t> bytes_of(const fs::path& path);
void write_file(const fs::path& path, const std::vector<uint8_t>& bytes);
void write_file(const fs::path& path, const std::string& text);
size_t line_count(const std::string& text);

// Reads the game file of dir, lets edit change it and writes it back.
void edit_level(const fs::path& dir, const std::function<void(GameFile&)>& edit);

}  // namespace umo::tooltest
