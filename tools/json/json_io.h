#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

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

// Whether a container is written across lines, one member a line indented by
// two spaces: given it, its depth (the document's is 0) and the key it is
// under ("" for an array's element).
using LineBreaks = std::function<bool(const Json& value, size_t depth, std::string_view key)>;
// As above, with the containers breaks chooses written across lines.
void write_json(std::ostream& out, const Json& j, const LineBreaks& breaks);

// Parses JSON text. "-0" stays a negative zero: JSON readers take it for the
// integer 0, which would lose the sign of a coordinate. Fails with an Error
// reading "LINE:COLUMN: what" for text that is no JSON, or "PATH: what" for a
// field given twice in one object or nesting deeper than any level needs.
Json parse_json(const std::string& text);

}  // namespace umo
