/*
 * Records an object's drawing into a GL list. The order matters: vollRender takes no argument, so
 * ob is set first, and list_compiled runs once glEndList has closed the recording.
 */
#include "render/display_list.h"

#include <GL/gl.h>

#include "render/orender.h"
#include "scene/objekt.h"

namespace umo {

void compile_display_list(TORender& orender, TObjekt& o) {
    o.list = glGenLists(1);
    orender.ob = &o;
    glNewList(o.list, GL_COMPILE);
    orender.vollRender();
    glEndList();
    orender.list_compiled(o);
}

void rebuild_display_list(TORender& orender, TObjekt& o) {
    if (o.list != 0) glDeleteLists(o.list, 1);
    compile_display_list(orender, o);
}

}  // namespace umo
