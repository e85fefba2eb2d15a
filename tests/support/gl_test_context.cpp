/*
 * Reads back what tests have drawn or uploaded: the context object sets up an offscreen GL window,
 * and the readers copy its back buffer or a texture into RGBA bytes.
 */
#include "support/gl_test_context.h"

#include <GL/gl.h>

namespace umo::test {

GlTestContext::GlTestContext(int32_t width, int32_t height) : platform_(width, height) {
    // The context has to exist first, since glViewport acts on the current one.
    platform_.create_gl_context();
    glViewport(0, 0, width, height);
}

std::vector<uint8_t> GlTestContext::read_pixels() const {
    std::vector<uint8_t> out(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

std::array<uint8_t, 4> GlTestContext::pixel(int32_t x, int32_t y) const {
    std::array<uint8_t, 4> p{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

std::vector<uint8_t> texels(uint32_t name) {
    // The texture stays bound on the active unit afterwards. Its size is that of level 0.
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

}  // namespace umo::test
