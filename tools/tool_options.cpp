/*
 * Sorts a command's arguments into switches, name and value pairs and positional ones, then
 * converts values when they are asked for. The constructor does not throw on a bad command line:
 * it keeps the first problem for the caller to look up. The typed getters all go through text(),
 * give nullopt for an option that was not given, and throw through bad_value for one that does not
 * parse.
 */
#include "tools/tool_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/error.h"

namespace umo {

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The end check refuses trailing text: "12x" parses as 12 but stops before the "x". from_chars
// also takes no leading space or "+", and reports overflow through ec.
template <class T>
bool whole_number(const std::string& s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// strtod accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three.
bool finite_number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

[[noreturn]] void bad_value(const std::string& name, const std::string& wants,
                            const std::string& found) {
    throw Error(name + " wants " + wants + ", found \"" + found + "\"");
}

}  // namespace

ToolOptions::ToolOptions(const ToolArgs& args, const std::vector<CommandOption>& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto declared = std::find_if(options.begin(), options.end(),
                                           [&](const CommandOption& o) { return a == o.name; });
        if (a == "-h" || a == "--help") {
            help_ = true;
        } else if (declared != options.end() && !declared->value) {
            flags_.push_back(a);
        } else if (declared != options.end()) {
            if (i + 1 == args.size()) {
                if (problem_.empty()) problem_ = a + " wants a value";
                continue;
            }
            // The next argument is taken whatever it looks like, so a value may start with "-", as
            // in "-5,0,0". The increment keeps it from being sorted again.
            values_.emplace_back(a, args[++i]);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here; it counts as positional.
            if (problem_.empty()) problem_ = "unknown option " + a;
        } else {
            positional_.push_back(a);
        }
    }
}

bool ToolOptions::has(const std::string& name) const {
    return contains(flags_, name) || std::any_of(values_.begin(), values_.end(),
                                                 [&](const auto& v) { return v.first == name; });
}

std::optional<std::string> ToolOptions::text(const std::string& name) const {
    // The last one given counts, as on most command lines.
    for (auto it = values_.rbegin(); it != values_.rend(); ++it) {
        if (it->first == name) return it->second;
    }
    return std::nullopt;
}

std::optional<int64_t> ToolOptions::count(const std::string& name, int64_t most) const {
    const std::optional<std::string> s = text(name);
    if (!s) return std::nullopt;
    int64_t n = 0;
    if (!whole_number(*s, n) || n < 1 || n > most) {
        bad_value(name,
                  most == INT64_MAX ? "a whole number of at least 1"
                                    : "a whole number from 1 to " + std::to_string(most),
                  *s);
    }
    return n;
}

std::optional<std::array<int32_t, 2>> ToolOptions::size(const std::string& name) const {
    const std::optional<std::string> s = text(name);
    if (!s) return std::nullopt;
    constexpr int32_t kLargest = 16384;
    const size_t x = s->find('x');
    std::array<int32_t, 2> wh{};
    // The npos test must come first: npos + 1 wraps to 0, and the second substr would then read
    // the whole text. "640x480" splits at 3 into "640" and "480"; "640x480x2" fails, as "480x2" is
    // no whole number.
    if (x == std::string::npos || !whole_number(s->substr(0, x), wh[0]) ||
        !whole_number(s->substr(x + 1), wh[1]) || wh[0] < 1 || wh[1] < 1 || wh[0] > kLargest ||
        wh[1] > kLargest) {
        bad_value(name, "WIDTHxHEIGHT (1 to 16384 each)", *s);
    }
    return wh;
}

std::optional<std::vector<double>> ToolOptions::numbers(const std::string& name, size_t n,
                                                        const char* shape) const {
    const std::optional<std::string> s = text(name);
    if (!s) return std::nullopt;
    std::vector<double> out;
    size_t start = 0;
    // "1,2,3" yields three parts, the last one when no comma is left. A trailing comma, as in
    // "1,2,", leaves an empty part, which finite_number refuses.
    while (true) {
        const size_t comma = s->find(',', start);
        double v = 0;
        const std::string part =
            s->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!finite_number(part, v)) bad_value(name, shape, *s);
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() != n) bad_value(name, shape, *s);
    return out;
}

}  // namespace umo
