#include <cmath>
#include <numbers>

#include "game/bearing.h"
#include "game/vrask.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr double kAimWindow = 20.0;
// Half the width of what a shot strikes at the target's distance.
constexpr double kAimSpread = 0.15;

}  // namespace

void TVrask::hit(int32_t x) {
    const TObjekt* target = world_.objekt_at(x);
    if (!target) return;
    const double bearing = bearing_to_player(world_, *target);
    const double yaw = into_circle(heading_of(*world_.objekte[0]));
    if (!in_facing_window(yaw, bearing, kAimWindow)) return;
    const double d = std::abs(bearing - yaw) * std::numbers::pi / 180.0;
    const double lateral = std::abs(distance_to_player(world_, *target) * std::tan(d));
    if (lateral < kAimSpread) Treff(x);
}

}  // namespace umo
