/*
 * Deletes an owned GL texture name on destruction or move assignment; name 0 is skipped, and
 * note_texture_deleted runs before GL can reuse the name.
 */
#include "render/gl_texture.h"

#include <GL/gl.h>

#include "render/texture_opacity.h"

namespace umo {

namespace {

void delete_texture(GLuint name) {
    if (name == 0) return;
    note_texture_deleted(name);
    glDeleteTextures(1, &name);
}

}  // namespace

GlTexture::~GlTexture() {
    delete_texture(name_);
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        delete_texture(name_);
        name_ = other.release();
    }
    return *this;
}

}  // namespace umo
