/*
 * Deletes the owned name on destruction and before another is taken over; 0 means nothing is
 * owned.
 */
#include "render/gl_texture.h"

#include <GL/gl.h>

namespace umo {

GlTexture::~GlTexture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    // Self-assignment would otherwise delete the texture and keep its dead name.
    if (this != &other) {
        if (name_ != 0) glDeleteTextures(1, &name_);
        name_ = other.release();
    }
    return *this;
}

}  // namespace umo
