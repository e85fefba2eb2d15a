/*
 * Gathers the GL state that left-out objects would have set, to apply it in one go. Shapes must be
 * noted in drawing order, since a later normal or texture coordinate replaces the earlier one.
 * put_back sets the result and starts afresh.
 */
#include "render/left_over.h"

#include <GL/gl.h>

#include <initializer_list>

namespace umo {

void LeftOver::note(const DrawnShape* s) {
    if (s == nullptr) return;  // an invisible object sends nothing
    blend_ = true;
    // A shape without a normal keeps the one noted before it, as GL would.
    if (s->leaves_normal) {
        normal_ = true;
        n_ = s->normal;
    }
    if (s->has_faces) {
        texcoord_ = true;
        st_ = s->texcoord;
    }
}

void LeftOver::then(const LeftOver& later) {
    blend_ = blend_ || later.blend_;
    if (later.normal_) {
        normal_ = true;
        n_ = later.n_;
    }
    if (later.texcoord_) {
        texcoord_ = true;
        st_ = later.st_;
    }
}

void LeftOver::put_back() {
    if (normal_) glNormal3f(n_[0], n_[1], n_[2]);
    if (texcoord_) {
        for (const GLenum unit :
             std::initializer_list<GLenum>{GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3}) {
            glMultiTexCoord2f(unit, st_[0], st_[1]);
        }
    }
    if (blend_) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_BLEND);
    }
    *this = LeftOver();
}

}  // namespace umo
