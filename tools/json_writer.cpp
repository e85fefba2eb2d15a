/*
 * Streams JSON straight to out_ without building a tree. Keys, values and opening brackets first
 * go through separator(), which decides on the comma from first_, a stack with one flag for each
 * open container, and after_key_. The caller must match every begin with its end and follow each
 * key with one value or container, since nothing here checks it.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace umo {

std::string json_number(double v) {
    // The quotes are part of the returned text, so value(double) can write it unchanged.
    if (std::isnan(v)) return "\"nan\"";
    if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// For {"a":1,"b":2}, key a clears the first flag without a comma, the value 1 only uses up
// after_key_, and key b then writes the comma.
void JsonWriter::separator() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ << ",";
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::begin_object() {
    // Must run before the push, so that the comma is decided by the enclosing container's flag and
    // not by the new one.
    separator();
    out_ << "{";
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::end_object() {
    first_.pop_back();
    out_ << "}";
    return *this;
}

JsonWriter& JsonWriter::begin_array() {
    separator();
    out_ << "[";
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::end_array() {
    first_.pop_back();
    out_ << "]";
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    separator();
    write_string(k);
    out_ << ":";
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    separator();
    out_ << json_number(v);
    return *this;
}

JsonWriter& JsonWriter::value(int64_t v) {
    separator();
    out_ << v;
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    separator();
    out_ << (v ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separator();
    write_string(s);
    return *this;
}

void JsonWriter::write_string(std::string_view s) {
    out_ << '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out_ << "\\\""; break;
            case '\\': out_ << "\\\\"; break;
            case '\n': out_ << "\\n"; break;
            case '\r': out_ << "\\r"; break;
            case '\t': out_ << "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ << buf;
                } else {
                    out_ << ch;
                }
        }
    }
    out_ << '"';
}

}  // namespace umo
