/*
 * Feeds the world's lights and fog to the renderer. checkfog blends the fog values and ambient
 * colour for the player's position into members, and Licht sends that ambient colour through
 * GL_LIGHT7 and the scene's lights through the units from GL_LIGHT0 up. Licht therefore uses the
 * ambient colour of the latest checkfog.
 */
#include <GL/gl.h>

#include "render/fog_blend.h"
#include "render/orender.h"
#include "scene/world.h"

namespace umo {

namespace {

// GL transforms the position and spot direction by the model-view matrix current at the call, so
// the view must be loaded before. The fourth position value of 1 makes the light positional, not
// directional.
void place_light(GLenum gl_light, const TLicht& l, bool with_spot) {
    const GLfloat position[4] = {static_cast<float>(l.pos[0]), static_cast<float>(l.pos[1]),
                                 static_cast<float>(l.pos[2]), 1.0f};
    const GLfloat colour[4] = {l.color[0] / 255.0f, l.color[1] / 255.0f, l.color[2] / 255.0f, 1.0f};
    if (with_spot) {
        const GLfloat direction[3] = {static_cast<float>(l.pos[3]), static_cast<float>(l.pos[4]),
                                      static_cast<float>(l.pos[5])};
        glLightfv(gl_light, GL_SPOT_DIRECTION, direction);
        glLightf(gl_light, GL_SPOT_CUTOFF, static_cast<float>(l.cutoff));
        glLightf(gl_light, GL_SPOT_EXPONENT, static_cast<float>(l.winkel));
    }
    glLightfv(gl_light, GL_DIFFUSE, colour);
    glLightfv(gl_light, GL_POSITION, position);
    glEnable(gl_light);
}

}  // namespace

void TORender::Licht() {
    const GLfloat ambient[4] = {ambient_color[0] / 255.0f, ambient_color[1] / 255.0f,
                                ambient_color[2] / 255.0f, 1.0f};
    glLightfv(GL_LIGHT7, GL_AMBIENT, ambient);
    glEnable(GL_LIGHT7);
    for (size_t i = 0; i < world_.lichter.size() && i < kSceneLights; ++i) {
        const TLicht& l = *world_.lichter[i];
        // A skipped light still uses up its index: light 2 stays on GL_LIGHT2 even if light 1 is
        // unplaced.
        if (l.sektion == kUnplacedSektion) continue;
        place_light(GL_LIGHT0 + static_cast<GLenum>(i), l, i == 0 && l.spot);
    }
}

void TORender::checkfog() {
    realo player;
    if (!world_.objekte.empty()) {
        const auto& p = world_.objekte[0]->pos;
        player = {p[0], p[1], p[2]};
    }
    const FogBlend b = blend_fog(world_.foggers, player);
    ambient_color = b.ambient;
    fog_color = b.fog;
    fog_start = b.start;
    fog_end = b.end;
}

}  // namespace umo
