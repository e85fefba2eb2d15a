/*
 * Steers each zombie through its stage, once per frame, from its distance and bearing to the
 * player. Ki moves and turns the zombies first and then lets anim_controlcenter play the stage
 * that results, so a change of stage made here is animated in the same frame. The two halves share
 * no data but the fields of the zombie itself. Steps and turns are fixed amounts per call, not
 * scaled by elapsed time.
 */
#include "game/ki.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "game/bearing.h"
#include "game/vrask.h"
#include "game/zombie_states.h"
#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

using namespace zombie;

namespace {

constexpr double kSightWindow = 40.0;
constexpr double kHearing = 2.0;
constexpr double kStrikeReach = 1.0;
constexpr double kTurnSlack = 3.0;
constexpr double kTurnStep = 5.0;
constexpr double kWalkStep = 0.055;
constexpr double kKnockBackStep = 0.07;

// Sine and cosine of a heading in [0, 360], exact on the axes so that a
// zombie walking along one does not drift off it.
std::pair<double, double> heading_direction(double degrees) {
    if (degrees == 0 || degrees == 360) return {0, 1};
    if (degrees == 90) return {1, 0};
    if (degrees == 180) return {0, -1};
    if (degrees == 270) return {-1, 0};
    const double r = degrees * std::numbers::pi / 180.0;
    return {std::sin(r), std::cos(r)};
}

// The heading brought into [0, 360] by whole turns.
double into_closed_circle(double degrees) {
    if (!std::isfinite(degrees)) return degrees;
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative remainder can
    // round up to exactly 360, which is why the range is closed and heading_direction accepts 360
    // as well as 0.
    if (a < 0) a += 360.0;
    return a;
}

}  // namespace

TKI::TKI(World& world, Platform& platform, TORender& orender, TVrask& vrask,
         TAnimationAction& animationaction)
    : world_(world),
      platform_(platform),
      orender_(orender),
      vrask_(vrask),
      animationaction_(animationaction) {}

void TKI::Ki() {
    check_zombie();
    anim_controlcenter();
}

void TKI::check_zombie() {
    // Every object from ob_l2 to the end of the registry is taken for a zombie, so nothing else
    // may be appended behind them.
    for (size_t i = static_cast<size_t>(vrask_.ob_l2); i < world_.objekte.size(); ++i) {
        TObjekt& z = *world_.objekte[i];
        const int32_t x = static_cast<int32_t>(i);
        const double dist = distance_to_player(world_, z);
        // Each check sees the state the one before left.
        if (z.stage == idle) realize(x);
        // A zombie woken just above turns and steps in this same frame. One that comes within
        // reach still takes this step, then turns a second time in the attacking block, because
        // dist is not measured again.
        if (z.stage == walking) {
            if (dist < kStrikeReach) z.stage = attacking;
            drehenemy(x);
            moveEnemy(x);
        }
        if (z.stage == attacking) {
            if (dist >= kStrikeReach) z.stage = walking;
            drehenemy(x);
        }
        if (z.stage == dying_forward_a || z.stage == dying_forward_b) moveEnemy(x);
    }
}

void TKI::realize(int32_t x) {
    TObjekt* z = world_.objekt_at(x);
    if (!z) return;
    // Sight works whether or not Ctrl is held; Ctrl only suppresses the hearing test below.
    if (in_facing_window(heading_of(*z), bearing_to_player(world_, *z), kSightWindow)) {
        z->stage = walking;
        // The zombie leaves its fixed idle pose; play_dying sets listed again for the last one.
        z->listed = false;
    }
    if (distance_to_player(world_, *z) < kHearing && z->stage == idle &&
        !platform_.key_down(Key::Ctrl)) {
        z->stage = walking;
        z->listed = false;
    }
}

void TKI::drehenemy(int32_t x) {
    TObjekt* z = world_.objekt_at(x);
    if (!z) return;
    const double bearing = bearing_to_player(world_, *z);
    // Plain numbers: a zombie may turn the long way across 0/360.
    double& heading = z->pos[4];
    // The step of 5 is less than twice the slack of 3, so a turn ends inside the dead band instead
    // of swinging to and fro: heading 100 with bearing 104 goes to 105 and rests.
    if (heading + kTurnSlack < bearing) {
        heading += kTurnStep;
    } else if (heading - kTurnSlack > bearing) {
        heading -= kTurnStep;
    }
}

void TKI::moveEnemy(int32_t x) {
    TObjekt* z = world_.objekt_at(x);
    if (!z) return;
    const auto [s, c] = heading_direction(into_closed_circle(heading_of(*z)));
    // Kicked zombies slide backwards along their heading while still facing the same way;
    // play_knocked_back makes these calls.
    if (z->stage == kicked_a || z->stage == kicked_b) {
        z->pos[0] -= kKnockBackStep * s;
        z->pos[2] -= kKnockBackStep * c;
    } else {
        z->pos[0] += kWalkStep * s;
        z->pos[2] += kWalkStep * c;
    }
    world_.objekt_moved(x);
}

}  // namespace umo
