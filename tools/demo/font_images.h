#pragma once

#include <string>

#include "demo/canvas.h"

namespace umo::demo {

// The HUD's two fonts: white glyphs whose alpha is their coverage, so that
// the HUD's colour tints them and the alpha test cuts the background away.
// The glyphs are the program's own 5 x 9 bitmap font, drawn as round strokes
// between neighbouring pixels and scaled up smoothly.

// Ten digit cells "0" to "9" side by side over the full width.
Canvas paint_digit_font();

// One row of 80 glyph cells in the order of glyph_cells(): cell k draws
// glyph_cells()[k]; the cells after them stay empty.
Canvas paint_text_font();
const std::string& glyph_cells();

}  // namespace umo::demo
