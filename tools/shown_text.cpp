/*
 * Walks the text one byte at a time and builds a copy in which control characters are spelled out
 * and the other bytes pass through.
 */
#include "tools/shown_text.h"

#include <cstdio>

namespace umo {

namespace {

void append_escape(std::string& out, unsigned code) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\u%04x", code);
    out += hex;
}

}  // namespace

std::string shown_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero after the last byte, so a trailing 0xc2 is copied unchanged.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            append_escape(out, c);
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            append_escape(out, next);  // a C1 control in UTF-8
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace umo
