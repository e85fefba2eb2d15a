/*
 * Gives new objects, fog volumes and animations a default name numbered by one draw from the
 * caller's Random; numbers can repeat.
 */
#include <string>

#include "core/random.h"
#include "scene/animation.h"
#include "scene/fogger.h"
#include "scene/objekt.h"

namespace umo {

TObjekt::TObjekt(Random& random) : name("Empty" + std::to_string(random.below(99999))) {}

TFogger::TFogger(Random& random) : name("Fog " + std::to_string(random.below(20000))) {}

TAnimation::TAnimation(Random& random)
    : name("Animation" + std::to_string(random.below(99999))) {}

}  // namespace umo
