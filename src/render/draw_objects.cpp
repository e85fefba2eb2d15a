#include <GL/gl.h>

#include <array>
#include <optional>

#include "render/orender.h"
#include "scene/world.h"

namespace umo {

namespace {

// Every object's drawing starts by setting its own state, so leaving one out
// changes no pixel, except for what it would have left current: the last
// normal and texture coordinate it sends (a following lit object that sends no
// normal is lit with the one before it) and blending switched off with its
// blend function. Those are put back before the next object drawn.
class LeftOver {
  public:
    void note(const DrawnShape* s) {
        if (s == nullptr) return;  // an invisible object sends nothing
        blend_ = true;
        if (s->leaves_normal) {
            normal_ = true;
            n_ = s->normal;
        }
        if (s->has_faces) {
            texcoord_ = true;
            st_ = s->texcoord;
        }
    }

    void put_back() {
        if (normal_) glNormal3f(n_[0], n_[1], n_[2]);
        if (texcoord_) {
            for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3}) {
                glMultiTexCoord2f(unit, st_[0], st_[1]);
            }
        }
        if (blend_) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDisable(GL_BLEND);
        }
        *this = LeftOver();
    }

  private:
    bool blend_ = false, normal_ = false, texcoord_ = false;
    std::array<float, 3> n_{};
    std::array<float, 2> st_{};
};

}  // namespace

void TORender::draw_objects() {
    const size_t n = world_.objekte.size();
    left_out_ = 0;
    if (n < 2) return;
    std::optional<ViewFrustum> frustum;
    if (view_culling) {
        frustum.emplace(view_frustum());
        culling_.begin_frame(world_, *frustum, view_scale());
    }
    LeftOver left;
    for (size_t i = 1; i < n; ++i) {
        ob = world_.objekte[i].get();
        // The last object is always drawn: its state stays in force for the
        // lines and the HUD.
        if (view_culling && i + 1 < n && culling_.hidden(i, *ob)) {
            left.note(culling_.left_out());
            ++left_out_;
            continue;
        }
        left.put_back();
        draw_object(*ob);
    }
    if (view_culling) culling_.end_frame(world_);
}

void TORender::draw_object(TObjekt& o) {
    glPushMatrix();
    reset_texture_units();
    apply_object_transform(o);
    if (o.culling) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glColor3f(1, 1, 1);
    if (o.visible && o.listed) {
        glCallList(o.list);
    } else if (o.visible) {
        vollRender();
    }
    glPopMatrix();
}

void TORender::apply_object_transform(const TObjekt& o) {
    const std::vector<const TObjekt*>& chain = chain_.walk(world_, o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const TObjekt& t = **it;
        glTranslatef(static_cast<float>(t.pos[0]), static_cast<float>(t.pos[1]),
                     static_cast<float>(t.pos[2]));
        if (t.name == "Camera") {
            glRotatef(static_cast<float>(t.pos[4]), 0, 1, 0);
            glRotatef(static_cast<float>(t.pos[3]), 1, 0, 0);
            glRotatef(static_cast<float>(t.pos[5]), 0, 0, 1);
        } else {
            glRotatef(static_cast<float>(t.pos[3]), 1, 0, 0);
            glRotatef(static_cast<float>(t.pos[4]), 0, 1, 0);
            glRotatef(static_cast<float>(t.pos[5]), 0, 0, 1);
        }
    }
}

}  // namespace umo
