#pragma once

#include <cstdint>
#include <string_view>

namespace umo {

// The cell of the glyph font (one row of 80 cells) that draws UTF-16 code
// unit c. Codes far above "z" give cells past the last one; the font texture
// repeats, so they wrap around.
int32_t glyph_cell(char16_t c);

// The cells of the text font, from cell 0: the character each was made to
// draw, as the game's font image holds them. The cells after these are empty.
inline constexpr std::string_view kGlyphCellCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -_:.,/=();";
inline constexpr int32_t kGlyphCells = 80;

}  // namespace umo
