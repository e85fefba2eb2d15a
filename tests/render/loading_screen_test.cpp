/*
 * Checks the splash picture and the loading screen painted from it, first by reading pixels back
 * and then by comparing GL state around a repaint. The screen can be painted in the middle of a
 * loading step, so paint_loading_screen must put back whatever state that step had set. Snapshot
 * records that state and expect_same compares two records field by field. Window positions count
 * from the top while GL and the decoded picture count from the bottom, so the pixel test flips
 * rows in both.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "render/loading_screen.h"
#include "render/splash_image.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;

// The GL state a loading step may have in force when the screen repaints.
struct Snapshot {
    GLint active = 0, matrix_mode = 0, unit0 = 0, unit2 = 0, viewport[4]{}, alignment = 0;
    GLfloat projection[16]{}, modelview[16]{}, clear[4]{}, colour[4]{};
    GLboolean depth = 0, blend = 0, lighting = 0, fog = 0, texture2 = 0;
    GLint blend_src = 0;

    static Snapshot take() {
        Snapshot s;
        // The active unit is read first because the texture queries below switch units.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &s.active);
        glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
        glGetIntegerv(GL_VIEWPORT, s.viewport);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.alignment);
        glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clear);
        glGetFloatv(GL_CURRENT_COLOR, s.colour);
        s.depth = glIsEnabled(GL_DEPTH_TEST);
        s.blend = glIsEnabled(GL_BLEND);
        s.lighting = glIsEnabled(GL_LIGHTING);
        s.fog = glIsEnabled(GL_FOG);
        glGetIntegerv(GL_BLEND_SRC, &s.blend_src);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.unit0);
        glActiveTexture(GL_TEXTURE2);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.unit2);
        // Enabling GL_TEXTURE_2D is a per-unit setting, so this reads unit 2, which is still
        // active here.
        s.texture2 = glIsEnabled(GL_TEXTURE_2D);
        // Going back to the recorded unit keeps the snapshot itself from changing the state it is
        // meant to compare.
        glActiveTexture(static_cast<GLenum>(s.active));
        return s;
    }
};

void expect_same(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.matrix_mode, b.matrix_mode);
    EXPECT_EQ(a.unit0, b.unit0);
    EXPECT_EQ(a.unit2, b.unit2);
    EXPECT_EQ(a.alignment, b.alignment);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.viewport[i], b.viewport[i]);
    // Floats are compared exactly: restored state should match what GL reported before, not merely
    // come close.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.projection[i], b.projection[i]);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.modelview[i], b.modelview[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.clear[i], b.clear[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.colour[i], b.colour[i]);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_EQ(a.blend, b.blend);
    EXPECT_EQ(a.lighting, b.lighting);
    EXPECT_EQ(a.fog, b.fog);
    EXPECT_EQ(a.texture2, b.texture2);
    EXPECT_EQ(a.blend_src, b.blend_src);
}

TEST(SplashImage, IsAPaintedPictureOfTheDesignedSize) {
    const DecodedImage& s = splash_image();
    EXPECT_EQ(s.width, 437);
    EXPECT_EQ(s.height, 191);
    EXPECT_EQ(s.pixels.size(), 437u * 191u * 4u);
    // Equal addresses show that both calls return the same object.
    EXPECT_EQ(&s, &splash_image()) << "made once";
}

TEST(LoadingScreen, PaintsBlackThePictureAndTheRedLabel) {
    test::GlTestContext gl(800, 600);
    paint_loading_screen(800, 600, "Loading");
    const LoadingScreenLayout l = loading_screen_layout(800, 600);
    // Turns a distance from the top into GL's row from the bottom: 5 from the top of a 600-pixel
    // window is row 594.
    const auto at_window = [&](int x, int y_from_top) { return gl.pixel(x, 600 - 1 - y_from_top); };
    EXPECT_TRUE(near_rgb(at_window(5, 5), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near_rgb(at_window(795, 595), {0, 0, 0, 255}, 0));
    // The picture's pixels, top row first in window order.
    const DecodedImage& s = splash_image();
    for (const auto& [x, y] : {std::pair{10, 10}, {200, 40}, {400, 120}}) {
        // The picture is stored bottom row first, so y 10 of 191 rows is row 180, and x 10 there
        // starts at byte (180 * 437 + 10) * 4 = 314680.
        const size_t at = (static_cast<size_t>(s.height - 1 - y) * s.width + x) * 4;
        EXPECT_TRUE(near_rgb(at_window(l.image_left + x, l.image_top + y),
                             {s.pixels[at], s.pixels[at + 1], s.pixels[at + 2], 255}, 1))
            << x << ", " << y;
    }
    // The picture covers columns 0 to 436, so column 438 must show the black background.
    EXPECT_TRUE(near_rgb(at_window(l.image_left + 438, l.image_top + 10), {0, 0, 0, 255}, 0))
        << "the picture is narrower than its control";
    // "L": a vertical stroke in the label's first column, 19 pixels high.
    int red = 0;
    for (int y = l.label_top; y < l.label_top + kLabelTextHeight; ++y) {
        const auto p = at_window(l.label_left, y);
        // Adds 1 for each pure red pixel, going down a single column.
        red += p[0] == 255 && p[1] == 0 && p[2] == 0;
    }
    // The stroke need not fill the full text height, so 12 red rows are enough.
    EXPECT_GE(red, 12);
    EXPECT_FALSE(
        near_rgb(at_window(l.label_left, l.label_top + kLabelTextHeight + 1), {255, 0, 0, 255}, 0));
}

TEST(LoadingScreen, LeavesTheGlStateAsItFoundIt) {
    test::GlTestContext gl(320, 240);
    const std::vector<uint8_t> px = test::solid_rgba(1, 1, {1, 2, 3, 4});
    glActiveTexture(GL_TEXTURE2);
    const uint32_t on2 = create_texture(1, 1, GL_RGBA, px.data());
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    create_texture(1, 1, GL_RGBA, px.data());
    // Unit 3 is neither of the two units with bindings, so a painter that simply ends on unit 0 or
    // 2 is noticed.
    glActiveTexture(GL_TEXTURE3);
    // From here on values are chosen to differ from GL's defaults and from a full-window setup, so
    // resetting to defaults instead of restoring would fail the comparison.
    glViewport(10, 20, 100, 50);
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LIGHTING);
    glEnable(GL_FOG);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    // Projection is left as the current matrix mode, and both matrices differ from identity, so
    // the mode and each matrix are tested separately.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 5, 0, 5, -1, 1);
    const Snapshot before = Snapshot::take();
    // Confirms that create_texture left its texture bound on unit 2; otherwise the binding
    // comparison would prove little.
    ASSERT_EQ(before.unit2, static_cast<GLint>(on2));
    paint_loading_screen(320, 240, "...Texturen");
    expect_same(Snapshot::take(), before);
    // GL keeps an error until it is read, so this also catches one raised during the setup or by
    // the snapshots.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace umo
