#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

// The whole file; fails with the file-open error naming it.
std::vector<uint8_t> read_file_bytes(const std::string& path);

// The lines of a text file, as text_lines gives them.
std::vector<std::string> read_text_lines(const std::string& path);

}  // namespace umo
