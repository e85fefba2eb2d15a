#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <GL/gl.h>

#include "core/text.h"
#include "platform/platform.h"
#include "render/glyph_cells.h"
#include "render/orender.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr float kGlyphWidth = 14;
constexpr float kGlyphHeight = 30;
// A cell spans 0.0125 of the texture's width, one eightieth of the row.
constexpr double kGlyphCellWidth = 25.0 / 2000.0;

void quad(float x0, float y0, float x1, float y1) {
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

// Digit 3 takes the strip from 0.3 to 0.4 of the font texture.
void digit_quad(float w, float h, int digit) {
    const float s = static_cast<float>(digit) / 10.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(s + 0.1f, 0);
    glVertex2f(w, 0);
    glTexCoord2f(s + 0.1f, 1);
    glVertex2f(w, h);
    glTexCoord2f(s, 1);
    glVertex2f(0, h);
    glTexCoord2f(s, 0);
    glVertex2f(0, 0);
    glEnd();
}

// The digit font has no minus sign: a counter below zero shows as 0.
void draw_digits(int32_t value, float step, float w, float h) {
    // The step comes before each digit, so the first stands one step right of the starting point
    // and the matrix is left at the last one.
    for (const char c : std::to_string(std::max(value, 0))) {
        glTranslatef(step, 0, 0);
        digit_quad(w, h, c - '0');
    }
}

}  // namespace

void TORender::hud() {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    // Laid out on a screen hud_scale times smaller, then stretched to this one.
    const int32_t scale = hud_scale > 1 ? hud_scale : 1;
    // Text starts on whole units of that screen, the bars reach its edges.
    const int32_t w = platform_.screen_width() / scale;
    const int32_t h = platform_.screen_height() / scale;
    const float wf = static_cast<float>(platform_.screen_width()) / static_cast<float>(scale);
    const float hf = static_cast<float>(platform_.screen_height()) / static_cast<float>(scale);
    glLoadIdentity();
    // From here on every matrix operation acts on the projection matrix,
    // which stays selected for the next frame's Draw.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wf, 0, hf, 0.1, 200);
    glTranslatef(0, 0, -1);

    glColor3f(0, 0, 0);
    quad(0, hf - 30, wf, hf);
    quad(0, 0, wf, 30);

    // The cross-hair sits on whole pixels: the halves are rounded down.
    const float cx = std::floor(wf / 2), cy = std::floor(hf / 2);
    glLineWidth(static_cast<float>(2 * scale));
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    glVertex2f(cx - 6, cy);
    glVertex2f(cx + 6, cy);
    glVertex2f(cx, cy - 6);
    glVertex2f(cx, cy + 6);
    glEnd();

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, font_tex);
    draw_counters();

    glColor3f(1, 1, 1);
    if (world_.magazine == 0) draw_text(w / 2 - 200, 25, "R: Reload");
    // Still ahead of the clock as a signed 32-bit difference, which holds across
    // the tick count's wrap; 0 is the time of no message yet.
    const uint32_t now = platform_.ticks();
    if (texttime != 0 && static_cast<int32_t>(static_cast<uint32_t>(texttime) - now) > 0) {
        draw_text(10, h - 65, toptext);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
}

void TORender::draw_counters() {
    // These pushes act on the projection stack, for which GL guarantees only two levels, so each
    // is popped before the next.
    glPushMatrix();
    glColor3f(0.8f, 0, 0);
    glTranslatef(5, 60, 0);
    draw_digits(world_.life, 20, 20, 30);
    glPopMatrix();

    glPushMatrix();
    glColor3f(0.4f, 0.4f, 0.4f);
    glTranslatef(10, 30, 0);
    draw_digits(world_.magazine, 15, 15, 25);
    // Goes on from the last magazine digit, so ammo shifts with the magazine's length: its first
    // digit stands at x = 42 after one digit and at 57 after two.
    glTranslatef(10, -2, 0);
    draw_digits(world_.ammo, 7, 7, 12);
    glPopMatrix();
}

// Glyphs go left to right, so those from the first whose left edge is past
// the window's right edge on cannot show: a message of megabytes drew every
// one each frame. One glyph more than the edge needs keeps the last partly
// visible one whatever the rounding of the sums of translations. A code
// point takes at most four bytes and gives at least one code unit, so the
// first 4 (n + 1) bytes decode to the first n units as the whole text does.
void TORender::draw_text(int32_t x, int32_t y, const std::string& text) {
    glBindTexture(GL_TEXTURE_2D, font2_tex);
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
    // x counts in the HUD's own units, hud_scale pixels each.
    const int64_t room = int64_t{platform_.screen_width()} / (hud_scale > 1 ? hud_scale : 1) - x;
    const auto can_show =
        static_cast<size_t>(room <= 0 ? 0 : room / static_cast<int64_t>(kGlyphWidth) + 2);
    std::u16string units = utf8_to_utf16(std::string_view(text).substr(0, 4 * (can_show + 1)));
    if (units.size() > can_show) units.resize(can_show);
    for (const char16_t c : units) {
        const double s0 = glyph_cell(c) * kGlyphCellWidth;
        const auto left = static_cast<float>(s0);
        const auto right = static_cast<float>(s0 + kGlyphCellWidth);
        glBegin(GL_QUADS);
        glTexCoord2f(left, 0);
        glVertex2f(0, 0);
        glTexCoord2f(right, 0);
        glVertex2f(kGlyphWidth, 0);
        glTexCoord2f(right, 1);
        glVertex2f(kGlyphWidth, kGlyphHeight);
        glTexCoord2f(left, 1);
        glVertex2f(0, kGlyphHeight);
        glEnd();
        glTranslatef(kGlyphWidth, 0, 0);
    }
    glPopMatrix();
}

}  // namespace umo
