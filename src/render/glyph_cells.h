#pragma once

#include <cstdint>

namespace umo {

// The cell of the glyph font (one row of 80 cells) that draws UTF-16 code
// unit c. Codes far above "z" give cells past the last one; the font texture
// repeats, so they wrap around.
int32_t glyph_cell(char16_t c);

}  // namespace umo
