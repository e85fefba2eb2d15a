#include "json/json_io.h"

#include <charconv>
#include <cmath>

#include "core/error.h"

namespace umo {

namespace {

void write_double(std::ostream& out, double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.write(buf, r.ptr - buf);
}

// The library writes backspace and form feed as \b and \f; dump has always
// written every control character as \u00XX, and its output stays as it was.
void write_string(std::ostream& out, const std::string& s) {
    const std::string escaped = Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out << escaped[i];
            continue;
        }
        const char next = escaped[++i];  // every backslash starts an escape of two or more
        if (next == 'b') {
            out << "\\u0008";
        } else if (next == 'f') {
            out << "\\u000c";
        } else {
            out << '\\' << next;
        }
    }
}

bool is_number_end(char c) {
    return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Writes every "-0" token outside strings as "-0.0", which parses as a double.
std::string keep_negative_zeros(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (in_string) {
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '0' &&
                   (i + 2 == text.size() || is_number_end(text[i + 2]))) {
            out += "0.0";
            ++i;
        }
    }
    return out;
}

// "[json.exception.parse_error.101] parse error at line 1, ..." without the tag.
std::string without_tag(const std::string& what) {
    const size_t close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

Json json_double(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

void write_json(std::ostream& out, const Json& j) {
    if (j.is_object()) {
        out << '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first) out << ',';
            first = false;
            write_string(out, key);
            out << ':';
            write_json(out, value);
        }
        out << '}';
    } else if (j.is_array()) {
        out << '[';
        for (size_t i = 0; i < j.size(); ++i) {
            if (i > 0) out << ',';
            write_json(out, j[i]);
        }
        out << ']';
    } else if (j.is_number_float()) {
        write_double(out, j.get<double>());
    } else if (j.is_string()) {
        write_string(out, j.get_ref<const std::string&>());
    } else {
        out << j.dump();
    }
}

Json parse_json(const std::string& text) {
    try {
        return Json::parse(keep_negative_zeros(text));
    } catch (const Json::parse_error& e) {
        throw Error(without_tag(e.what()));
    }
}

}  // namespace umo
