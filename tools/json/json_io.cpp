#include "json/json_io.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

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

// Arrays and objects deeper than this are refused before anything is built:
// the deepest a level file needs is 6 (animationen[i].punkte[frame][point]).
constexpr size_t kMaxDepth = 32;

// "line:column" of a byte offset, counting from 1 as editors do.
std::string line_and_column(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, line_start = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return std::to_string(line) + ":" + std::to_string(offset - line_start);
}

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax
// error ..." without the tag and the place, which the caller gives.
std::string library_message(const std::string& what) {
    std::string m = what;
    const size_t close = m.find("] ");
    if (m.rfind("[json.exception.", 0) == 0 && close != std::string::npos) m = m.substr(close + 2);
    if (m.rfind("parse error", 0) == 0) {
        const size_t colon = m.find(": ");
        m = colon == std::string::npos ? m : m.substr(colon + 2);
    }
    return m;
}

// Builds the document from the parser's events, iteratively, so that depth
// costs no stack. The events show what a tree would hide: a key given twice,
// and "-0", the only text the parser hands over as the signed integer 0 (it
// gives "0" as an unsigned one), which stays a negative zero here.
class DocumentBuilder {
  public:
    DocumentBuilder(Json& root, const std::string& text) : root_(root), text_(text) {}

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(int64_t v) { return v == 0 ? add(-0.0) : add(v); }
    bool number_unsigned(uint64_t v) { return add(v); }
    bool number_float(double v, const std::string&) { return add(v); }
    bool string(std::string& v) { return add(std::move(v)); }
    bool binary(Json::binary_t& v) { return add(std::move(v)); }
    bool start_object(size_t) { return open(Json::object()); }
    bool start_array(size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& k) {
        Open& o = open_.back();
        if (!o.keys.insert(k).second)
            throw Error(path() + ": the field \"" + k + "\" is given twice");
        o.key = std::move(k);
        return true;
    }

    bool parse_error(size_t offset, const std::string&, const nlohmann::detail::exception& e) {
        throw Error(line_and_column(text_, offset) + ": " + library_message(e.what()));
    }

  private:
    struct Open {
        Json* value;
        std::string name;  // in the path: ".key" or "[i]"
        std::string key;   // an object's key whose value comes next
        std::unordered_set<std::string> keys;
    };

    // Where the next value goes, and its name in the path.
    std::pair<Json*, std::string> place(Json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return {&root_, ""};
        }
        Open& o = open_.back();
        if (o.value->is_array()) {
            const std::string name = "[" + std::to_string(o.value->size()) + "]";
            o.value->push_back(std::move(v));
            return {&o.value->back(), name};
        }
        Json& slot = (*o.value)[o.key];
        slot = std::move(v);
        return {&slot, (open_.size() == 1 ? "" : ".") + o.key};
    }

    bool add(Json&& v) {
        place(std::move(v));
        return true;
    }

    bool open(Json&& v) {
        auto [value, name] = place(std::move(v));
        open_.push_back({value, std::move(name), {}, {}});
        if (open_.size() > kMaxDepth) {
            throw Error(path() + ": arrays and objects nested deeper than " +
                        std::to_string(kMaxDepth) + " levels");
        }
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // The path of the innermost open value, its first steps only when deep.
    std::string path() const {
        std::string p;
        for (size_t i = 1; i < open_.size(); ++i) {
            if (i > 4) return p + "...";
            p += open_[i].name;
        }
        if (!p.empty() && p[0] == '.') p.erase(0, 1);
        return p.empty() ? "the document" : p;
    }

    Json& root_;
    const std::string& text_;
    std::vector<Open> open_;
};

}  // namespace

constexpr uint64_t kQuietNan = 0x7ff8000000000000;
constexpr uint64_t kSignBit = 0x8000000000000000;
constexpr std::string_view kNanBits = "nan:0x";

Json json_double(double v) {
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (!std::isnan(v)) return v;
    const auto bits = std::bit_cast<uint64_t>(v);
    if (bits == kQuietNan) return "nan";
    if (bits == (kQuietNan | kSignBit)) return "-nan";
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    return std::string(kNanBits) + hex;
}

std::optional<double> double_of_text(const std::string& s) {
    if (s == "inf") return HUGE_VAL;
    if (s == "-inf") return -HUGE_VAL;
    if (s == "nan") return std::bit_cast<double>(kQuietNan);
    if (s == "-nan") return std::bit_cast<double>(kQuietNan | kSignBit);
    if (s.size() != kNanBits.size() + 16 || s.rfind(kNanBits, 0) != 0) return std::nullopt;
    uint64_t bits = 0;
    const char* digits = s.data() + kNanBits.size();
    const auto [end, ec] = std::from_chars(digits, s.data() + s.size(), bits, 16);
    const double v = std::bit_cast<double>(bits);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isnan(v)) return std::nullopt;
    return v;
}

namespace {

void write_value(std::ostream& out, const Json& j, const LineBreaks& breaks, size_t depth,
                 std::string_view key, size_t indent);

// A newline and the indent of a member at that level.
void new_line(std::ostream& out, size_t indent) {
    out << '\n' << std::string(2 * indent, ' ');
}

void write_container(std::ostream& out, const Json& j, const LineBreaks& breaks, size_t depth,
                     size_t indent, bool across) {
    const bool object = j.is_object();
    out << (object ? '{' : '[');
    size_t i = 0;
    const size_t inner = across ? indent + 1 : indent;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        if (i > 0) out << ',';
        if (across) new_line(out, inner);
        if (object) {
            write_string(out, it.key());
            out << ':';
        }
        write_value(out, *it, breaks, depth + 1, object ? std::string_view(it.key()) : "", inner);
    }
    if (across && !j.empty()) new_line(out, indent);
    out << (object ? '}' : ']');
}

void write_value(std::ostream& out, const Json& j, const LineBreaks& breaks, size_t depth,
                 std::string_view key, size_t indent) {
    if (j.is_object() || j.is_array()) {
        write_container(out, j, breaks, depth, indent,
                        breaks && !j.empty() && breaks(j, depth, key));
    } else if (j.is_number_float()) {
        write_double(out, j.get<double>());
    } else if (j.is_string()) {
        write_string(out, j.get_ref<const std::string&>());
    } else {
        out << j.dump();
    }
}

}  // namespace

void write_json(std::ostream& out, const Json& j) {
    write_value(out, j, nullptr, 0, "", 0);
}

void write_json(std::ostream& out, const Json& j, const LineBreaks& breaks) {
    write_value(out, j, breaks, 0, "", 0);
}

Json parse_json(const std::string& text) {
    Json root;
    DocumentBuilder builder(root, text);
    Json::sax_parse(text, &builder);
    return root;
}

}  // namespace umo
