#include "app/checkpoint.h"

#include <cmath>
#include <cstdio>

#include "scene/world.h"

namespace umo {

namespace {

// Replays repeat a run exactly on one machine; another machine's maths
// library may differ in the last bits, never by this much.
constexpr double kPositionTolerance = 1e-4;

}  // namespace

Checkpoint checkpoint_of(const World& world) {
    Checkpoint c;
    if (const TObjekt* player = world.objekt_at(0)) {
        c.x = player->pos[0];
        c.y = player->pos[1];
        c.z = player->pos[2];
    }
    c.life = world.life;
    c.ammo = world.ammo;
    return c;
}

bool same_place(const Checkpoint& reached, const Checkpoint& recorded) {
    return std::abs(reached.x - recorded.x) <= kPositionTolerance &&
           std::abs(reached.y - recorded.y) <= kPositionTolerance &&
           std::abs(reached.z - recorded.z) <= kPositionTolerance &&
           reached.life == recorded.life && reached.ammo == recorded.ammo;
}

std::string describe_checkpoint(const Checkpoint& c) {
    char text[160];
    std::snprintf(text, sizeof text, "at %.4f, %.4f, %.4f with life %d and ammo %d", c.x, c.y, c.z,
                  c.life, c.ammo);
    return text;
}

}  // namespace umo
