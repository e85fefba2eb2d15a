/*
 * Gives a new fog volume a default name with a random number.
 */
#include "scene/fogger.h"

#include <string>

#include "core/random.h"

namespace umo {

TFogger::TFogger(Random& random) : name("Fog " + std::to_string(random.below(20000))) {}

}  // namespace umo
