#include "render/display_list.h"
#include "scene/compiler.h"
#include "scene/world.h"

namespace umo {

void TCompiler::buildlist() {
    // The player object never gets a list.
    for (size_t i = 1; i < world_.objekte.size(); ++i) {
        TObjekt& o = *world_.objekte[i];
        if (o.listed) compile_display_list(orender_, o);
    }
}

}  // namespace umo
