#pragma once

#include <functional>
#include <string_view>

namespace umo {

// A tiny bitmap font drawn by code, for the loading screen, which shows
// before any font image is loaded: 5 x 7 pixel glyphs with two rows of
// descenders, six pixels apart.
inline constexpr int kFontColumns = 5;
inline constexpr int kFontRows = 9;
inline constexpr int kFontAdvance = 6;

// Calls plot(x, y) for every set pixel of text, in font pixels from the
// text's top-left corner (y grows downwards). Characters outside ASCII show
// as a box.
void for_each_font_pixel(std::string_view text, const std::function<void(int x, int y)>& plot);

// The width of text in font pixels, counting each glyph's full advance.
int font_text_width(std::string_view text);

}  // namespace umo
