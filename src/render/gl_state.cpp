/*
 * Sets state in the current GL context, so one must exist by then. With GL_LEQUAL a later surface
 * at equal depth still draws over the earlier one.
 */
#include "render/gl_state.h"

#include <GL/gl.h>

#include "scene/world.h"

namespace umo {

void set_gl_state(const World& world) {
    glClearColor(static_cast<float>(world.clear_color[0]), static_cast<float>(world.clear_color[1]),
                 static_cast<float>(world.clear_color[2]), 0.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glDepthFunc(GL_LEQUAL);
    glAlphaFunc(GL_GREATER, 0.01f);
    glEnable(GL_ALPHA_TEST);
    glMatrixMode(GL_PROJECTION);
}

}  // namespace umo
