/*
 * Draws a frame as seen by the first object, which serves as the player. Draw sets projection and
 * camera, draws the objects, then sets fog and lights and adds lines and HUD. view_frustum and
 * begin_ordering rebuild the same camera outside GL for culling and ordering, so a change to the
 * angles, their order or the planes has to be made in all three.
 */
#include "render/orender.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr double kFieldOfView = 53.0;
constexpr double kNearPlane = 0.1;

void rotate(double degrees, float x, float y, float z) {
    glRotatef(static_cast<float>(degrees), x, y, z);
}

}  // namespace

TORender::TORender(World& world, Platform& platform) : world_(world), platform_(platform) {}

double TORender::aspect() const {
    // The cast avoids integer division, and the maximum keeps a window of height 0 from dividing
    // by zero.
    return platform_.screen_width() / static_cast<double>(std::max(platform_.screen_height(), 1));
}

// bind_slots only switches units on, so they are switched off here. Unit 3 is left active.
void TORender::reset_texture_units() {
    for (const GLenum unit : std::initializer_list<GLenum>{GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3}) {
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
    gluPerspective(kFieldOfView, aspect(), kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCullFace(GL_BACK);
    reset_texture_units();

    if (!world_.objekte.empty()) {
        const TObjekt& player = *world_.objekte[0];
        // The view undoes the player's pose, hence the negated values. The move is issued last so
        // that it acts on points first: for an unturned player at (10, 0, 0), a point at (10, 0,
        // -5) lands at (0, 0, -5).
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

ViewFrustum TORender::view_frustum() const {
    // The projection and the camera of Draw, worked out as GL does.
    Matrix4 view = perspective(kFieldOfView, aspect(), kNearPlane, kFarPlane);
    if (!world_.objekte.empty()) {
        const TObjekt& player = *world_.objekte[0];
        // The casts to float repeat the rounding of the values Draw hands to GL.
        view = view * rotation(static_cast<float>(-player.pos[5]), 2) *
               rotation(static_cast<float>(-player.pos[3]), 0) *
               rotation(static_cast<float>(-player.pos[4]), 1) *
               translation(static_cast<float>(-player.pos[0]), static_cast<float>(-player.pos[1]),
                           static_cast<float>(-player.pos[2]));
    }
    return ViewFrustum(view);
}

void TORender::begin_ordering() {
    // Without objects the eye stays at the origin looking along -z, as in Draw.
    std::array<double, 3> eye{}, ahead{0, 0, -1};
    if (!world_.objekte.empty()) {
        const TObjekt& player = *world_.objekte[0];
        const Matrix4 turn = rotation(static_cast<float>(-player.pos[5]), 2) *
                             rotation(static_cast<float>(-player.pos[3]), 0) *
                             rotation(static_cast<float>(-player.pos[4]), 1);
        // The view looks along -z of the eye: the third row of the turn.
        ahead = {-turn.at(2, 0), -turn.at(2, 1), -turn.at(2, 2)};
        eye = {static_cast<float>(player.pos[0]), static_cast<float>(player.pos[1]),
               static_cast<float>(player.pos[2])};
    }
    nearer_first_.begin_frame(eye, ahead, kFieldOfView, aspect(), kNearPlane, kFarPlane);
}

// The player's largest coordinate by magnitude: (-120, 5, 40) gives 120.
double TORender::view_scale() const {
    if (world_.objekte.empty()) return 0;
    const TObjekt& player = *world_.objekte[0];
    return std::max({std::abs(player.pos[0]), std::abs(player.pos[1]), std::abs(player.pos[2])});
}

void TORender::apply_fog() {
    // This has to come first, since it writes the colour and distances sent below.
    checkfog();
    const GLfloat colour[4] = {fog_color[0] / 255.0f, fog_color[1] / 255.0f, fog_color[2] / 255.0f,
                               0.0f};
    glFogfv(GL_FOG_COLOR, colour);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, static_cast<float>(fog_start));
    glFogf(GL_FOG_END, static_cast<float>(fog_end));
    glEnable(GL_FOG);
}

}  // namespace umo
