/*
 * Paints a splash picture and a text label on a black window and leaves the GL state as it found
 * it. paint_loading_screen first saves the state, then sets up plain drawing in window pixels,
 * clears, and draws picture and label at the places the layout gives. The state comes back when
 * the saving object goes out of scope. A GL context must be current, and showing the finished
 * frame is left to the caller.
 */
#include "render/loading_screen.h"

#include <GL/gl.h>
#include <initializer_list>

#include "render/bitmap_font.h"
#include "render/gl_texture.h"
#include "render/splash_image.h"
#include "render/texture_loader.h"

namespace umo {

namespace {

// The label's font pixels are two window pixels; one pixel of leading on top.
constexpr int kLabelScale = 2;
constexpr int kLabelLeading = kLabelTextHeight - kFontRows * kLabelScale;

// Saves everything the painter changes and puts it back when it goes.
class SavedGlState {
  public:
    SavedGlState() {
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active_unit_);
        glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &client_unit_);
        glActiveTexture(GL_TEXTURE0);
        // The binding query reports the active unit only, so unit 0 is selected first; the units
        // that were active had to be read before that switch.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &unit0_texture_);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        for (const GLenum mode :
             std::initializer_list<GLenum>{GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
            // The texture matrix stack belongs to the active unit, here unit 0, so the destructor
            // must also run with unit 0 active.
            glMatrixMode(mode);
            glPushMatrix();
            glLoadIdentity();
        }
    }
    ~SavedGlState() {
        for (const GLenum mode :
             std::initializer_list<GLenum>{GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
            glMatrixMode(mode);
            glPopMatrix();
        }
        // Attributes are popped after the matrices because the loop above changes the matrix mode,
        // which glPopAttrib puts back.
        glPopClientAttrib();
        glPopAttrib();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unit0_texture_));
        // Restored last, since the rebinding above needs unit 0 to be active.
        glActiveTexture(static_cast<GLenum>(active_unit_));
        glClientActiveTexture(static_cast<GLenum>(client_unit_));
    }
    SavedGlState(const SavedGlState&) = delete;
    SavedGlState& operator=(const SavedGlState&) = delete;

  private:
    GLint active_unit_ = GL_TEXTURE0;
    GLint client_unit_ = GL_TEXTURE0;
    GLint unit0_texture_ = 0;
};

// Plain 2D drawing: nothing of the scene's state may show through.
void plain_state(int32_t w, int32_t h) {
    // Unit 0 comes last so that it stays active: draw_splash textures through it, and the saved
    // texture matrix is popped from it.
    for (const GLenum unit :
         std::initializer_list<GLenum>{GL_TEXTURE3, GL_TEXTURE2, GL_TEXTURE1, GL_TEXTURE0}) {
        glActiveTexture(unit);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
    for (const GLenum cap :
         std::initializer_list<GLenum>{GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_FOG,
                                       GL_ALPHA_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(cap);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so this relies on the identity that SavedGlState
    // loaded.
    glOrtho(0, w, h, 0, -1, 1);  // window pixels, origin top-left
    glMatrixMode(GL_MODELVIEW);
}

void draw_splash(const LoadingScreenLayout& l) {
    const DecodedImage& splash = splash_image();
    const GlTexture texture(create_texture(splash));
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    const auto x0 = static_cast<float>(l.image_left), y0 = static_cast<float>(l.image_top);
    // The quad takes the picture's own size, not the control's, so the picture is drawn unscaled
    // from the top-left corner of the control.
    const float x1 = x0 + static_cast<float>(splash.width);
    const float y1 = y0 + static_cast<float>(splash.height);
    // Rows are stored bottom row first: t = 0 is the picture's bottom.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(x0, y0);
    glTexCoord2f(1, 1);
    glVertex2f(x1, y0);
    glTexCoord2f(1, 0);
    glVertex2f(x1, y1);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void draw_label(const LoadingScreenLayout& l, const std::string& label) {
    glColor3f(1, 0, 0);
    const int left = l.label_left, top = l.label_top + kLabelLeading;
    glBegin(GL_QUADS);
    // Each font pixel becomes a square of kLabelScale window pixels: font pixel (3, 1) starts at
    // left + 6, top + 2. The callback may only emit vertices, as it runs between glBegin and
    // glEnd.
    for_each_font_pixel(label, [&](int fx, int fy) {
        const auto x = static_cast<float>(left + fx * kLabelScale);
        const auto y = static_cast<float>(top + fy * kLabelScale);
        glVertex2f(x, y);
        glVertex2f(x + kLabelScale, y);
        glVertex2f(x + kLabelScale, y + kLabelScale);
        glVertex2f(x, y + kLabelScale);
    });
    glEnd();
}

}  // namespace

LoadingScreenLayout loading_screen_layout(int32_t screen_w, int32_t screen_h) {
    LoadingScreenLayout l;
    // Centres the control using whole-pixel halves. A window smaller than the control can give
    // negative positions, which put the picture's edges outside the window.
    l.image_left = screen_w / 2 - kSplashControlWidth / 2;
    l.image_top = screen_h / 2 - kSplashControlHeight / 2;
    l.label_left = l.image_left + 50;
    l.label_top = l.image_top + kSplashControlHeight - 50;
    return l;
}

void paint_loading_screen(int32_t screen_w, int32_t screen_h, const std::string& label) {
    // Must be a named object: a temporary would restore the state before anything is drawn.
    const SavedGlState saved;
    plain_state(screen_w, screen_h);
    glClearColor(0, 0, 0, 1);
    // glClear obeys the scissor test and the colour mask, so plain_state has to reset both first
    // for the whole window to be cleared.
    glClear(GL_COLOR_BUFFER_BIT);
    const LoadingScreenLayout layout = loading_screen_layout(screen_w, screen_h);
    draw_splash(layout);
    draw_label(layout, label);
}

}  // namespace umo
