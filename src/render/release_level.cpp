#include "render/release_level.h"

#include <GL/gl.h>

#include <unordered_set>
#include <vector>

#include "render/orender.h"
#include "scene/world.h"

namespace umo {

void release_level_gl(World& world, TORender& orender) {
    // A name two records share is deleted once.
    std::unordered_set<uint32_t> textures;
    for (const auto& set : world.texturen) {
        for (uint32_t& name : set->tex) {
            if (name != 0) textures.insert(name);
            name = 0;
        }
    }
    for (uint32_t* font : {&orender.font_tex, &orender.font2_tex}) {
        if (*font != 0) textures.insert(*font);
        *font = 0;
    }
    const std::vector<GLuint> names(textures.begin(), textures.end());
    if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());

    // A compiled object's list is followed by the one of its triangles alone.
    std::unordered_set<uint32_t> lists;
    for (const auto& o : world.objekte) {
        if (o->list != 0) {
            lists.insert(o->list);
            if (orender.triangles_of(*o) != 0) lists.insert(orender.triangles_of(*o));
        }
        o->list = 0;
    }
    for (const uint32_t list : lists) glDeleteLists(list, 1);
}

}  // namespace umo
