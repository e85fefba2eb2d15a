#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

// The whole file; fails with the file-open error naming it.
std::vector<uint8_t> read_file_bytes(const std::string& path);

// The lines of a text file without their line ends ("\r\n" or "\n"), UTF-8
// with or without a byte-order mark, Windows-1252 for lines that are not UTF-8.
std::vector<std::string> read_text_lines(const std::string& path);

}  // namespace umo
