/*
 * Compiles a list for each listed object through compile_display_list, which deletes nothing, so
 * it suits objects without one.
 */
#include "render/build_lists.h"

#include "render/display_list.h"
#include "scene/world.h"

namespace umo {

void buildlist(World& world, TORender& orender) {
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        TObjekt& o = *world.objekte[i];
        if (o.listed) compile_display_list(orender, o);
    }
}

}  // namespace umo
