#include "render/display_list.h"

#include <GL/gl.h>

#include "render/orender.h"
#include "scene/objekt.h"

namespace umo {

void compile_display_list(TORender& orender, TObjekt& o) {
    // Two names: the object's list, which sets its state and calls the
    // second, which holds only the triangles, so that the frame can draw the
    // same triangles in other state.
    const GLuint names = glGenLists(2);
    o.list = names;
    orender.ob = &o;
    if (names == 0) {
        // No names left: as with one, the calls act at once.
        glNewList(0, GL_COMPILE);
        orender.vollRender();
        glEndList();
        return;
    }
    glNewList(names + 1, GL_COMPILE);
    orender.send_faces(o);
    glEndList();
    glNewList(names, GL_COMPILE);
    orender.send_state(list_inputs(orender.world(), o), true);
    glCallList(names + 1);
    glDisable(GL_BLEND);
    glEndList();
    orender.list_compiled(o, names + 1);
}

void rebuild_display_list(TORender& orender, TObjekt& o) {
    if (o.list != 0) glDeleteLists(o.list, orender.triangles_of(o) != 0 ? 2 : 1);
    compile_display_list(orender, o);
}

}  // namespace umo
