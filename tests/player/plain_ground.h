#pragma once

#include <cstdint>

#include "player/physicengine.h"
#include "scene/world.h"

namespace umo::test {

// What the physics did before it had an index: every face of every ground
// object, in order.
class PlainGround {
  public:
    explicit PlainGround(World& world) : world_(world) {}

    int32_t eck = 0;

    void Height(int32_t ac);

  private:
    static bool corners(const TObjekt& g, const Face& f, realo* out);

    World& world_;
};

}  // namespace umo::test
