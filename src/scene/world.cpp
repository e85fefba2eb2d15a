/*
 * Appends an empty record to a World registry and returns a reference that outlives later growth,
 * since each record is separately allocated.
 */
#include "scene/world.h"

namespace umo {

TObjekt& World::add_objekt() {
    objekte.push_back(std::make_unique<TObjekt>(random));
    return *objekte.back();
}

TTexture& World::add_texture() {
    texturen.push_back(std::make_unique<TTexture>());
    return *texturen.back();
}

TAnimation& World::add_animation() {
    animationen.push_back(std::make_unique<TAnimation>(random));
    return *animationen.back();
}

}  // namespace umo
