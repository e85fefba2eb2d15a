/*
 * Builds the small scenes the render tests draw and reads back what drawing leaves behind. The
 * RenderTest constructor prepares world, fonts and GL state; a test then adds squares or textures,
 * draws frames, and compares the pixel found by project with an expected colour through near_rgb.
 * GL calls here act on the current context, so the fixture's gl member has to be constructed
 * first.
 */
#include "render_fixtures.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include <GL/gl.h>

#include "render/gl_state.h"
#include "render/texture_loader.h"
#include "writers/binary_writer.h"

namespace umo::test {

std::vector<uint8_t> solid_rgba(int32_t w, int32_t h, Rgba colour) {
    std::vector<uint8_t> out;
    for (int32_t i = 0; i < w * h; ++i) out.insert(out.end(), colour.begin(), colour.end());
    return out;
}

CurrentValues current_values() {
    CurrentValues v;
    // GL writes three floats for the normal, so the fourth stays 0.
    glGetFloatv(GL_CURRENT_NORMAL, v.normal.data());
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // Texture coordinates are read for the active unit only, so each unit is selected in turn;
    // texcoords[0] belongs to unit 1.
    for (size_t u = 0; u < 3; ++u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + u));
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, v.texcoords[u].data());
    }
    glActiveTexture(static_cast<GLenum>(active));
    // This is GL's enum value, such as GL_TEXTURE0, not an index from 0.
    v.active_unit = active;
    return v;
}

RenderTest::RenderTest(int32_t w, int32_t h) : gl(w, h), platform(w, h), orender(world, platform) {
    world.add_objekt().name = "Player";
    const std::vector<uint8_t> clear = solid_rgba(1, 1, {0, 0, 0, 0});
    orender.font_tex = create_texture(1, 1, GL_RGBA, clear.data());
    orender.font2_tex = orender.font_tex;
    set_gl_state(world);
}

TObjekt& RenderTest::add_square(double d, double s) {
    TObjekt& o = world.add_objekt();
    o.light = false;
    o.texture = -1;
    o.punkte = {{-s, -s, -d}, {s, -s, -d}, {s, s, -d}, {-s, s, -d}};
    // Corners count points from 1; the two triangles share the diagonal from point 1 to point 3.
    o.flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}},
                Face{Corner{1, 0, 0}, Corner{3, 1000, 1000}, Corner{4, 0, 1000}}};
    o.flachnormals = {{0, 0, 1}, {0, 0, 1}};
    return o;
}

TTexture& RenderTest::add_texture_set(int32_t w, int32_t h, const std::vector<uint8_t>& rgba) {
    TTexture& t = world.add_texture();
    t.def = true;
    // Only the pointer is passed on, so rgba must hold w * h * 4 bytes.
    t.tex[0] = create_texture(w, h, GL_RGBA, rgba.data());
    return t;
}

// In a 240 x 160 window, (1, 0.5) at distance 4 has half = 1.994 and aspect = 1.5, which gives
// pixel (160, 100), with y counted upwards. Rounding down keeps points just outside the left or
// bottom edge negative instead of moving them to 0.
std::array<int32_t, 2> RenderTest::project(double x, double y, double d) const {
    const double half = d * std::tan(53.0 / 2 * M_PI / 180);
    const double aspect = static_cast<double>(gl.width()) / gl.height();
    const double px = (x / (half * aspect) + 1) / 2 * gl.width();
    const double py = (y / half + 1) / 2 * gl.height();
    return {static_cast<int32_t>(std::floor(px)), static_cast<int32_t>(std::floor(py))};
}

void RenderTest::draw_frames(int n) {
    for (int i = 0; i < n; ++i) orender.Draw();
}

::testing::AssertionResult near_rgb(const Rgba& actual, const Rgba& expected, int tol) {
    // Alpha is not compared.
    for (size_t k = 0; k < 3; ++k) {
        if (std::abs(actual[k] - expected[k]) > tol) {
            return ::testing::AssertionFailure()
                   << "got (" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2])
                   << "), expected (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace umo::test
