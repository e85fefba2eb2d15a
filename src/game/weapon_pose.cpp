#include "game/weapon_pose.h"

#include "scene/objekt.h"

namespace umo {

namespace {

// Lean: degrees per frame and its limit.
constexpr double kLeanStep = 0.5;
constexpr double kLeanLimit = 8.0;
// Sway: degrees per frame, how far it follows a turn, and where it rests.
constexpr double kSwayStep = 0.6;
constexpr double kSwayLimit = 10.0;
constexpr double kSwayRest = 0.01;

}  // namespace

void lean_into_step(TObjekt& pivot, bool left, bool right, bool ctrl) {
    double& t = pivot.pos[3];
    if (!ctrl) {
        if (left && t < kLeanLimit) t += kLeanStep;
        if (right && t > -kLeanLimit) t -= kLeanStep;
    }
    if (t < 0 && !right) t += kLeanStep;
    if (t > 0 && !left) t -= kLeanStep;
}

void sway_after_turn(TObjekt& pivot, float turned, bool ctrl) {
    double& r = pivot.pos[4];
    if (!ctrl) {
        if (turned > 0 && r > -kSwayLimit) r -= kSwayStep;
        if (turned < 0 && r < kSwayLimit) r += kSwayStep;
    }
    if (turned == 0) {
        if (r < kSwayRest) r += kSwayStep;
        if (r > kSwayRest) r -= kSwayStep;
    }
}

}  // namespace umo
