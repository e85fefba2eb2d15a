#include "render/orender.h"

#include <algorithm>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr double kFieldOfView = 53.0;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 3000.0;

void rotate(double degrees, float x, float y, float z) {
    glRotatef(static_cast<float>(degrees), x, y, z);
}

}  // namespace

TORender::TORender(World& world, Platform& platform) : world_(world), platform_(platform) {}

void TORender::reset_texture_units() {
    for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3}) {
        glActiveTexture(unit);
        glDisable(GL_TEXTURE_2D);
    }
    glDisable(GL_LIGHTING);
}

void TORender::Draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The projection matrix is current here: set_gl_state selects it before
    // the first frame and hud leaves it selected after every frame.
    glLoadIdentity();
    const double w = platform_.screen_width();
    const double h = std::max(platform_.screen_height(), 1);
    gluPerspective(kFieldOfView, w / h, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCullFace(GL_BACK);
    reset_texture_units();

    if (!world_.objekte.empty()) {
        const TObjekt& player = *world_.objekte[0];
        rotate(-player.pos[5], 0, 0, 1);
        rotate(-player.pos[3], 1, 0, 0);
        rotate(-player.pos[4], 0, 1, 0);
        glTranslatef(static_cast<float>(-player.pos[0]), static_cast<float>(-player.pos[1]),
                     static_cast<float>(-player.pos[2]));
    }
    draw_objects();
    // Fog and lights set now govern the objects of the next frame.
    if (world_.foggers.size() >= 2) apply_fog();
    Licht();
    drawlines();
    hud();
}

void TORender::draw_objects() {
    for (size_t i = 1; i < world_.objekte.size(); ++i) {
        ob = world_.objekte[i].get();
        glPushMatrix();
        reset_texture_units();
        apply_object_transform(*ob);
        if (ob->culling) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        glColor3f(1, 1, 1);
        if (ob->visible && ob->listed) {
            glCallList(ob->list);
        } else if (ob->visible) {
            vollRender();
        }
        glPopMatrix();
    }
}

void TORender::apply_fog() {
    checkfog();
    const GLfloat colour[4] = {fog_color[0] / 255.0f, fog_color[1] / 255.0f, fog_color[2] / 255.0f,
                               0.0f};
    glFogfv(GL_FOG_COLOR, colour);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, static_cast<float>(fog_start));
    glFogf(GL_FOG_END, static_cast<float>(fog_end));
    glEnable(GL_FOG);
}

void TORender::apply_object_transform(const TObjekt& o) {
    // The chain from o up to its outermost ancestor, then applied from the top.
    chain_.clear();
    const TObjekt* cur = &o;
    while (cur != nullptr && std::find(chain_.begin(), chain_.end(), cur) == chain_.end()) {
        chain_.push_back(cur);
        cur = world_.objekt_at(cur->parent);
    }
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
        const TObjekt& t = **it;
        glTranslatef(static_cast<float>(t.pos[0]), static_cast<float>(t.pos[1]),
                     static_cast<float>(t.pos[2]));
        if (t.name == "Camera") {
            rotate(t.pos[4], 0, 1, 0);
            rotate(t.pos[3], 1, 0, 0);
            rotate(t.pos[5], 0, 0, 1);
        } else {
            rotate(t.pos[3], 1, 0, 0);
            rotate(t.pos[4], 0, 1, 0);
            rotate(t.pos[5], 0, 0, 1);
        }
    }
}

}  // namespace umo
