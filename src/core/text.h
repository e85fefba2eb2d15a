#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umo {

// Level files were written with the Windows-1252 code page.
std::string cp1252_to_utf8(std::string_view bytes);

// The reverse, for writers: characters outside the code page become '?'.
std::string utf8_to_cp1252(std::string_view utf8);

// The first character of UTF-8 text the code page has no byte for (U+FFFD
// for a byte that starts no valid sequence), or nothing.
std::optional<char32_t> first_outside_cp1252(std::string_view utf8);

bool is_valid_utf8(std::string_view bytes);

// UTF-16 code units of a UTF-8 string (invalid bytes become U+FFFD).
std::u16string utf8_to_utf16(std::string_view utf8);

// The lines of a text file's bytes without their line ends ("\r\n" or "\n"),
// UTF-8 with or without a byte-order mark, Windows-1252 for lines that are
// not UTF-8.
std::vector<std::string> text_lines(std::span<const uint8_t> bytes);

// One line of a UTF-8 text file, falling back to Windows-1252 when the line is
// not valid UTF-8.
std::string decode_text_line(std::string_view bytes);

}  // namespace umo
