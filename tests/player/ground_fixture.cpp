/*
 * Builds small levels from flat rectangles and drives the physics over them. The constructor adds
 * the player first, so the player is objekte[0] and the first floor objekte[1]. A test adds
 * floors, places an object with stand, moves its pos and calls step, which works on the height,
 * jump and last-place fields that stand has set.
 */
#include "ground_fixture.h"

namespace umo::test {

GroundLevel::GroundLevel() {
    world.add_objekt();
}

void GroundLevel::add_rect(TObjekt& g, double x0, double z0, double x1, double z1, double y) {
    // Corners count points from 1, so n must be read before the pushes: a first rectangle gets
    // faces 1, 2, 3 and 1, 3, 4, a second one 5, 6, 7 and 5, 7, 8.
    const auto n = static_cast<int32_t>(g.punkte.size());
    const double ox = g.pos[0], oy = g.pos[1], oz = g.pos[2];
    g.punkte.push_back({x0 - ox, y - oy, z0 - oz});
    g.punkte.push_back({x1 - ox, y - oy, z0 - oz});
    g.punkte.push_back({x1 - ox, y - oy, z1 - oz});
    g.punkte.push_back({x0 - ox, y - oy, z1 - oz});
    g.flache.push_back({Corner{n + 1}, Corner{n + 2}, Corner{n + 3}});
    g.flache.push_back({Corner{n + 1}, Corner{n + 3}, Corner{n + 4}});
}

TObjekt& GroundLevel::add_floor(double x0, double z0, double x1, double z1, double y,
                                int32_t sector) {
    TObjekt& g = world.add_objekt();
    g.boden = true;
    g.sector = sector;
    g.setpos(x0, y, z0);  // the mesh is stored relative to this
    add_rect(g, x0, z0, x1, z1, y);
    return g;
}

void GroundLevel::stand(TObjekt& o, double x, double z, double y, bool eye) {
    o.pos[0] = o.altx = x;
    // alty holds the last accepted z, not a height.
    o.pos[2] = o.alty = z;
    o.mz = y;
    o.jump = 0;
    o.jumpimp = 0;
    o.pos[1] = y + (eye ? 1.0 : 0.0);
}

void GroundLevel::step(int32_t ac) {
    physics.Height(ac);
    physics.jumper(ac);
    physics.back(ac);
}

}  // namespace umo::test
