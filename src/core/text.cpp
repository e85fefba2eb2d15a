#include "core/text.h"

#include <cstdint>
#include <optional>

namespace umo {

namespace {

// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes (kept as C1 controls).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t cp1252_char(uint8_t b) {
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return b;
}

// The byte of a character, or nothing when the code page has none. The five
// undefined bytes stand for the C1 controls of their own number, as the code
// page's best-fit table has them, so that every byte reads back.
std::optional<uint8_t> cp1252_byte(char32_t c) {
    if (c < 0x100 && cp1252_char(static_cast<uint8_t>(c)) == c) return static_cast<uint8_t>(c);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] != 0 && kHigh[k] == c) return static_cast<uint8_t>(0x80 + k);
    }
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at i; returns false (and leaves i) on a malformed sequence.
bool next_code_point(std::string_view s, size_t& i, char32_t& out) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    size_t len;
    char32_t c;
    if (b0 < 0x80) {
        out = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
    } else {
        return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        c = c << 6 | (b & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out = c;
    i += len;
    return true;
}

// The one walk over UTF-8 text: calls step with each code point, or with
// U+FFFD and false for a byte that starts no valid sequence (which is then
// passed over alone). Stops early when step returns false.
template <class Step>
bool each_code_point(std::string_view s, Step step) {
    size_t i = 0;
    while (i < s.size()) {
        char32_t c;
        const bool valid = next_code_point(s, i, c);
        if (!valid) {
            c = 0xFFFD;
            ++i;
        }
        if (!step(c, valid)) return false;
    }
    return true;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) append_utf8(out, cp1252_char(static_cast<uint8_t>(ch)));
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    each_code_point(utf8, [&](char32_t c, bool) {
        out += static_cast<char>(cp1252_byte(c).value_or('?'));
        return true;
    });
    return out;
}

std::optional<char32_t> first_outside_cp1252(std::string_view utf8) {
    std::optional<char32_t> found;
    each_code_point(utf8, [&](char32_t c, bool valid) {
        if (valid && cp1252_byte(c)) return true;
        found = c;
        return false;
    });
    return found;
}

bool is_valid_utf8(std::string_view bytes) {
    return each_code_point(bytes, [](char32_t, bool valid) { return valid; });
}

std::u16string utf8_to_utf16(std::string_view utf8) {
    std::u16string out;
    each_code_point(utf8, [&](char32_t c, bool) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        return true;
    });
    return out;
}

std::vector<std::string> text_lines(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(decode_text_line(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string decode_text_line(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    return cp1252_to_utf8(bytes);
}

}  // namespace umo
