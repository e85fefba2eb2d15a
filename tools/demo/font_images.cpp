#include "demo/font_images.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "render/bitmap_font.h"
#include "render/glyph_cells.h"

namespace umo::demo {

namespace {

constexpr int32_t kDigitCellW = 40, kDigitCellH = 60;
constexpr int32_t kTextCells = kGlyphCells, kTextCellW = 28, kTextCellH = 60;

// How a glyph's pixel grid sits in a cell: the pitch between pixel centres,
// the stroke's radius and the first centre's position, in cell pixels.
struct GlyphLayout {
    double pitch_x, pitch_y, radius, left, top;
};

using Dots = std::set<std::pair<int, int>>;

Dots glyph_dots(char c) {
    Dots dots;
    for_each_font_pixel(std::string(1, c), [&](int x, int y) { dots.insert({x, y}); });
    return dots;
}

double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Each set pixel becomes a dot and each pair of touching pixels a stroke
// between their centres; a diagonal pair is joined only where no straight
// neighbour already turns the corner, which keeps the joints clean.
std::vector<std::array<double, 4>> glyph_strokes(const Dots& dots, const GlyphLayout& g) {
    std::vector<std::array<double, 4>> strokes;
    auto centre = [&](int x, int y) {
        return std::pair{g.left + x * g.pitch_x, g.top + y * g.pitch_y};
    };
    for (const auto& [x, y] : dots) {
        const auto [ax, ay] = centre(x, y);
        strokes.push_back({ax, ay, ax, ay});
        const std::pair<int, int> links[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
        for (const auto& [dx, dy] : links) {
            if (!dots.count({x + dx, y + dy})) continue;
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && (dots.count({x + dx, y}) || dots.count({x, y + dy}))) continue;
            const auto [bx, by] = centre(x + dx, y + dy);
            strokes.push_back({ax, ay, bx, by});
        }
    }
    return strokes;
}

void draw_glyph(Canvas& c, char ch, int32_t cell_x, int32_t cell_w, int32_t cell_h,
                const GlyphLayout& g) {
    const auto strokes = glyph_strokes(glyph_dots(ch), g);
    for (int32_t y = 0; y < cell_h; ++y) {
        for (int32_t x = 0; x < cell_w; ++x) {
            double d = 1e9;
            for (const auto& s : strokes) {
                d = std::min(d, segment_distance(x + 0.5, y + 0.5, s[0], s[1], s[2], s[3]));
            }
            c.alpha(cell_x + x, y) = std::clamp(g.radius + 0.5 - d, 0.0, 1.0);
        }
    }
}

Canvas blank_font(int32_t width, int32_t height) {
    Canvas c = paint(width, height, [](double, double) { return Rgb{1, 1, 1}; });
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) c.alpha(x, y) = 0;
    }
    return c;
}

}  // namespace

const std::string& glyph_cells() {
    static const std::string cells(kGlyphCellCharacters);
    return cells;
}

Canvas paint_digit_font() {
    Canvas c = blank_font(10 * kDigitCellW, kDigitCellH);
    // Digits use rows 0..6 of the grid; centred, with strong strokes for the
    // small sizes the HUD draws them at.
    const GlyphLayout g{6.4, 7.4, 3.1, (kDigitCellW - 4 * 6.4) / 2, (kDigitCellH - 6 * 7.4) / 2};
    for (int32_t d = 0; d < 10; ++d) {
        draw_glyph(c, static_cast<char>('0' + d), d * kDigitCellW, kDigitCellW, kDigitCellH, g);
    }
    return c;
}

Canvas paint_text_font() {
    Canvas c = blank_font(kTextCells * kTextCellW, kTextCellH);
    // The whole 5 x 9 grid, descenders included, with the baseline low in the cell.
    const GlyphLayout g{4.5, 5.3, 1.9, (kTextCellW - 4 * 4.5) / 2, (kTextCellH - 8 * 5.3) / 2};
    const std::string& cells = glyph_cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        draw_glyph(c, cells[k], static_cast<int32_t>(k) * kTextCellW, kTextCellW, kTextCellH, g);
    }
    return c;
}

}  // namespace umo::demo
