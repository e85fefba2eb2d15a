#include "game/bearing.h"

#include <cmath>
#include <numbers>

#include "scene/world.h"

namespace umo {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

const TObjekt& player(const World& world) {
    return *world.objekte.at(0);
}

}  // namespace

double into_circle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    // A tiny negative angle rounds up to a whole turn when 360 is added.
    if (a >= 360.0) a -= 360.0;
    return a;
}

namespace {

double quadrant_bearing(double dx, double dz) {
    if (dx > 0 && dz > 0) return std::atan(dx / dz) * kDegrees;
    if (dx > 0 && dz < 0) return 180.0 - std::atan(dx / -dz) * kDegrees;
    if (dx < 0 && dz < 0) return 180.0 + std::atan(dx / dz) * kDegrees;
    if (dx < 0 && dz > 0) return 360.0 - std::atan(-dx / dz) * kDegrees;
    return std::atan2(dx, dz) * kDegrees;
}

}  // namespace

double bearing_to_player(const World& world, const TObjekt& o) {
    const TObjekt& p = player(world);
    // Just left of +z the last quadrant can round to a whole 360.
    return into_circle(quadrant_bearing(p.pos[0] - o.pos[0], p.pos[2] - o.pos[2]));
}

bool in_facing_window(double heading, double bearing, double width) {
    const double h = into_circle(heading);
    const double b = into_circle(bearing);
    return h - width < b && b < h + width;
}

double distance_to_player(const World& world, const TObjekt& o) {
    const TObjekt& p = player(world);
    const double dx = p.pos[0] - o.pos[0];
    const double dz = p.pos[2] - o.pos[2];
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace umo
