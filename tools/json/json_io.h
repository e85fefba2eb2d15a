#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace umo {

// Fields keep the order they were added in, as the formats list them.
using Json = nlohmann::ordered_json;

// A double as the tools print it: a number, or the string "nan", "inf" or
// "-inf", which JSON has no number for.
Json json_double(double v);

// Compact JSON with every floating-point number in its shortest form that
// reads back to the same double (the library's own printing adds ".0" and
// prefers fixed notation).
void write_json(std::ostream& out, const Json& j);

// Parses JSON text. "-0" stays a negative zero: JSON readers take it for the
// integer 0, which would lose the sign of a coordinate. Fails with an Error
// naming the line and column.
Json parse_json(const std::string& text);

}  // namespace umo
