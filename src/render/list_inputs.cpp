/*
 * Gathers the state that an object's display list depends on, for comparing lists and for finding
 * those that bind given texture names.
 */
#include "render/list_inputs.h"

#include <algorithm>

#include "scene/world.h"

namespace umo {

bool ListInputs::binds_any_of(const std::vector<uint32_t>& sorted_names) const {
    for (size_t k = 0; k < slots.size(); ++k) {
        if (slots[k] && std::binary_search(sorted_names.begin(), sorted_names.end(), names[k])) {
            return true;
        }
    }
    return false;
}

ListInputs list_inputs(const World& world, const TObjekt& o) {
    ListInputs in;
    in.light = o.light;
    in.solid = o.solid;
    const TTexture* t = world.texture_at(o.texture);
    if (t == nullptr) return in;
    in.slots = {t->def, t->spec, t->bump};
    for (size_t k = 0; k < in.slots.size(); ++k) {
        // An unused slot keeps name 0, so a new name behind a disabled slot does not make the
        // inputs differ.
        if (in.slots[k]) in.names[k] = t->tex[k];
    }
    return in;
}

}  // namespace umo
