/*
 * Maps a character to its font cell: small letters take 0 to 25, capitals 26 to 51, the digits 1
 * to 9 cells 52 to 60 and 0 cell 61. Listed punctuation comes from a table, and other codes are
 * turned into a cell by arithmetic.
 */
#include "render/glyph_cells.h"

namespace umo {

namespace {

// Cells of the characters with a place of their own, after the letters and digits.
int32_t punctuation_cell(char16_t c) {
    switch (c) {
        case u' ':
            return 62;
        case u'-':
            return 63;
        case u'_':
            return 64;
        case u':':
            return 65;
        case u'.':
            return 66;
        case u',':
            return 67;
        case u'/':
            return 68;
        case u'=':
            return 69;
        case u'(':
            return 70;
        case u')':
            return 71;
        case u';':
            return 72;
        case u'[':
            return 52;
        default:
            return -1;
    }
}

}  // namespace

int32_t glyph_cell(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - u'a';
    if (c >= u'A' && c <= u'Z') return 26 + (c - u'A');
    if (c >= u'1' && c <= u'9') return 52 + (c - u'1');
    if (c == u'0') return 61;
    if (const int32_t cell = punctuation_cell(c); cell >= 0) return cell;
    // Must come after the punctuation table: here "-", code 45, would give 48 instead of its own
    // cell 63.
    if (c < u'0') return c + 3;
    if ((c >= 0x3A && c <= 0x40) || (c >= 0x5C && c <= 0x60)) return c;
    return c - 97;
}

}  // namespace umo
