#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace umo {

// Fields keep the order they were added in, as the formats list them.
using Json = nlohmann::ordered_json;

// A double as the tools print it: a number, or for the values JSON has no
// number for the string "inf", "-inf", "nan" (the bits 0x7ff8000000000000),
// "-nan" (0xfff8000000000000) or, for any other NaN, "nan:0x" followed by its
// 16 hexadecimal digits, so that every double reads back bit for bit.
Json json_double(double v);
// The double of a string json_double writes, or nothing.
std::optional<double> double_of_text(const std::string& s);

// Compact JSON with every floating-point number in its shortest form that
// reads back to the same double (the library's own printing adds ".0" and
// prefers fixed notation).
void write_json(std::ostream& out, const Json& j);

// Parses JSON text. "-0" stays a negative zero: JSON readers take it for the
// integer 0, which would lose the sign of a coordinate. Fails with an Error
// reading "LINE:COLUMN: what" for text that is no JSON, or "PATH: what" for a
// field given twice in one object or nesting deeper than any level needs.
Json parse_json(const std::string& text);

}  // namespace umo
