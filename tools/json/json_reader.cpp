/*
 * Reads typed values out of a parsed JSON document and reports the path of whatever does not fit.
 * Stepping down with field() or operator[] makes a new JsonIn whose path is one step longer, and
 * the typed readers then check kind and range before they convert. Each JsonIn refers to its value
 * without copying it, so the document must outlive all readers made from it.
 */
#include "json/json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/error.h"
#include "core/text.h"

namespace umo {

namespace {

// The "found" half of a message. An array gives its length too, so that a failed expect_size shows
// both the wanted and the actual count.
std::string kind_of(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array of " + std::to_string(j.size());
        case Json::value_t::string: {
            const std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
            // The dumped text includes its quotes. Above 40 bytes it is cut to 36, and the three
            // dots and closing quote bring it back to 40.
            return "the string " + (s.size() > 40 ? s.substr(0, 36) + "...\"" : s);
        }
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::number_float:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the number " + j.dump();
        default:
            return "something else";
    }
}

}  // namespace

void JsonIn::fail(const std::string& expected) const {
    const std::string where = path_.empty() ? "the document" : path_;
    throw Error(where + ": expected " + expected + ", found " + kind_of(value_));
}

void JsonIn::refuse(const std::string& why) const {
    throw Error((path_.empty() ? "the document" : path_) + ": " + why);
}

// Below "objekte[3]" the key "punkte" gives the path "objekte[3].punkte"; at the root the key
// stands alone. The path is built before the lookup is judged, so that a missing field is reported
// under its own name.
JsonIn JsonIn::field(std::string_view key) const {
    if (!value_.is_object()) fail("an object");
    const auto it = value_.find(key);
    const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (it == value_.end()) throw Error(path + ": missing");
    return JsonIn(*it, path);
}

// An index past the end makes at() throw the JSON library's own exception, not an Error, so i
// should be kept below size().
JsonIn JsonIn::operator[](size_t i) const {
    return JsonIn(value_.at(i), path_ + "[" + std::to_string(i) + "]");
}

size_t JsonIn::size() const {
    if (!value_.is_array()) fail("an array");
    return value_.size();
}

void JsonIn::expect_size(size_t n) const {
    if (!is_array_of(n)) fail("an array of " + std::to_string(n) + " numbers");
}

// Stops at the first unknown field in document order. Fields that are absent are not noticed here;
// field() reports those when they are read.
void JsonIn::expect_fields(std::initializer_list<std::string_view> known,
                           std::span<const std::string_view> also) const {
    if (!value_.is_object()) fail("an object");
    for (const auto& [key, value] : value_.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end() &&
            std::find(also.begin(), also.end(), key) == also.end()) {
            throw Error((path_.empty() ? key : path_ + "." + key) + ": unknown field");
        }
    }
}

double JsonIn::real() const {
    if (value_.is_number()) return value_.get<double>();
    if (value_.is_string()) {
        // Only the spellings json_double writes are taken: "inf" passes, but a quoted "1.5" falls
        // through to fail().
        if (const auto v = double_of_text(value_.get_ref<const std::string&>())) return *v;
    }
    fail("a number (or \"nan\", \"-nan\", \"nan:0x\" and 16 digits, \"inf\", \"-inf\")");
}

// The shared range check behind i32(), byte() and boolean(). Both bounds are inclusive, and hi
// must not be negative because it is compared as an unsigned value below.
int64_t JsonIn::integer(int64_t lo, int64_t hi, const char* expected) const {
    if (value_.is_number_integer()) {
        // Large unsigned values are refused before the conversion to int64_t, which would wrap:
        // 18446744073709551615 would turn into -1 and pass as a 32-bit integer.
        if (value_.is_number_unsigned() && value_.get<uint64_t>() > static_cast<uint64_t>(hi)) {
            fail(expected);
        }
        const auto v = value_.get<int64_t>();
        if (v >= lo && v <= hi) return v;
    } else if (value_.is_number_float()) {
        // JSON has one kind of number: 3.0 is as good as 3.
        const double v = value_.get<double>();
        // The range is tested before the cast, which is undefined for a double that int64_t cannot
        // hold. NaN fails the comparisons, and 3.5 fails the trunc test.
        if (v >= static_cast<double>(lo) && v <= static_cast<double>(hi) && std::trunc(v) == v) {
            return static_cast<int64_t>(v);
        }
    }
    fail(expected);
}

int32_t JsonIn::i32() const {
    return static_cast<int32_t>(integer(INT32_MIN, INT32_MAX, "a 32-bit integer"));
}

uint8_t JsonIn::byte() const {
    return static_cast<uint8_t>(integer(0, 255, "a byte (0..255)"));
}

FileBool JsonIn::boolean() const {
    if (value_.is_boolean()) return value_.get<bool>();
    // Numbers pass the range check before they reach of_byte, so 256 and 0.5 are refused.
    if (value_.is_number())
        return FileBool::of_byte(integer(0, 255, "true, false or a byte (0..255)"));
    fail("true, false or a byte (0..255)");
}

std::string JsonIn::text() const {
    if (!value_.is_string()) fail("a text");
    const auto& s = value_.get_ref<const std::string&>();
    // This comes before the length check, so that the conversion there meets only characters the
    // code page has.
    if (const auto c = first_outside_cp1252(s)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
        throw Error(path_ + ": the character " + code + " is not in the Windows-1252 code page");
    }
    // The limit counts code page bytes, one for each character: an e with an acute accent is two
    // bytes in UTF-8 but counts once. The text returned is still UTF-8.
    if (utf8_to_cp1252(s).size() > 255) fail("a text of at most 255 characters");
    return s;
}

}  // namespace umo
