#pragma once

#include <cstdint>

#include "player/physicengine.h"
#include "scene/world.h"

namespace umo::test {

// A level for the physics: the player object 0 standing at its start, and
// ground objects made of flat rectangles.
class GroundLevel {
  public:
    GroundLevel();

    // A walkable rectangle [x0, x1] x [z0, z1] at height y, as one ground
    // object of two faces. Its mesh lies around the origin and is moved by
    // the object's pos, as level objects are.
    TObjekt& add_floor(double x0, double z0, double x1, double z1, double y, int32_t sector = 0);
    // Adds a second rectangle to g at height y.
    static void add_rect(TObjekt& g, double x0, double z0, double x1, double z1, double y);

    TObjekt& player() { return *world.objekte[0]; }
    // Puts o at (x, z) standing on ground of height y, as if it had been there.
    static void stand(TObjekt& o, double x, double z, double y, bool eye);
    // One physics step of the frame for objekte[ac].
    void step(int32_t ac = 0);

    World world;
    Tphysicengine physics{world};
};

}  // namespace umo::test
