#include "player/tasten.h"

#include <cmath>

#include "game/vrask.h"
#include "game/weapon_pose.h"
#include "platform/platform.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kGrowth = 1.2;
constexpr double kStartFactor = 0.1;
constexpr double kFullSpeed = 1.0;
// Beyond this many turns the heading is first reduced by fmod, so that even
// an absurd rotation takes a bounded number of steps to normalise.
constexpr double kTurnLimit = 360.0 * 1000.0;

// Brings a heading into [0, 360] as whole turns would; 360 itself stays.
double normalised_heading(double a) {
    if (std::fabs(a) > kTurnLimit) a = std::fmod(a, 360.0);
    while (a < 0) a += 360;
    while (a > 360) a -= 360;
    return a;
}

// A pressed key's factor: a factor at rest starts at 0.1, one in motion grows.
void press(double& v) {
    if (v == 0) {
        v = kStartFactor;
    } else if (v < kFullSpeed) {
        v *= kGrowth;
    }
}

// Whether the factor moves the player this frame; a released key's factor
// decays first. A factor of 0.1 or less rests where it is.
bool step_factor(double& v, bool held) {
    if (!(v > kStartFactor)) return false;
    if (!held) v /= kGrowth;
    if (v > kFullSpeed) v = kFullSpeed;
    return true;
}

}  // namespace

TTasten::TTasten(World& world, Platform& platform)
    : world_(world), platform_(platform), vrask_(nullptr) {}

TTasten::TTasten(World& world, Platform& platform, TVrask& vrask)
    : world_(world), platform_(platform), vrask_(&vrask) {}

// Sine and cosine from one cosine and one square root per quadrant, exact on
// the axes.
TTasten::Direction TTasten::direction(const TObjekt& player) const {
    const double a = normalised_heading(player.pos[4]);
    if (a == 0) return {0, 1};
    if (a == 90) return {1, 0};
    if (a == 180) return {0, -1};
    if (a == 270) return {-1, 0};
    if (a > 0 && a < 90) {
        const double c = std::cos(a * kDegToRad);
        return {std::sqrt(1 - c * c), c};
    }
    if (a > 90 && a < 180) {
        const double s = std::cos((a - 90) * kDegToRad);
        return {s, -std::sqrt(1 - s * s)};
    }
    if (a > 180 && a < 270) {
        const double c = -std::cos((a - 180) * kDegToRad);
        return {-std::sqrt(1 - c * c), c};
    }
    const double s = -std::cos((a - 270) * kDegToRad);
    return {s, std::sqrt(1 - s * s)};
}

TTasten::Held TTasten::press_walking_keys() {
    Held held;
    if (platform_.key_down(Key::A)) {
        held.left = true;
        press(speed_left);
    }
    if (platform_.key_down(Key::D)) {
        held.right = true;
        press(speed_right);
    }
    if (platform_.key_down(Key::W)) {
        held.forward = true;
        press(speed_forward);
    }
    if (platform_.key_down(Key::S)) {
        held.back = true;
        press(speed_back);
    }
    return held;
}

double TTasten::step_length() const {
    if (platform_.key_down(Key::Shift)) return 0.1;
    if (platform_.key_down(Key::Ctrl)) return 0.02;
    return 0.05;
}

void TTasten::walk(TObjekt* player, const Held& held, double step) {
    // A heading that is not finite has no direction: the factors still grow and
    // decay, but the player stays where it is rather than turning into NaN.
    Direction d;
    const bool can_walk = player != nullptr && std::isfinite(player->pos[4]);
    if (can_walk) d = direction(*player);
    const auto move = [&](double dx, double dz) {
        if (!can_walk) return;
        player->pos[0] += dx;
        player->pos[2] += dz;
    };
    if (step_factor(speed_forward, held.forward)) {
        move(-step * d.s * speed_forward, -step * d.c * speed_forward);
    }
    if (step_factor(speed_left, held.left)) {
        move(-step * d.c * speed_left, step * d.s * speed_left);
    }
    if (step_factor(speed_right, held.right)) {
        move(step * d.c * speed_right, -step * d.s * speed_right);
    }
    if (step_factor(speed_back, held.back)) {
        move(step * d.s * speed_back, step * d.c * speed_back);
    }
}

void TTasten::weapon_keys() {
    if (platform_.key_down(Key::MouseLeft)) vrask_->shoot_gun();
    if (platform_.key_down(Key::R)) vrask_->reload_gun();
    kick_key();
}

void TTasten::kick_key() {
    if (!platform_.key_down(Key::E)) return;
    TAnimation& leg = vrask_->weapon_animation(9);
    if (leg.active || vrask_->weapon_animation(2).active) return;
    vrask_->kick();
    start_now(leg, platform_);
    start_now(vrask_->weapon_animation(10), platform_);
}

void TTasten::tilt_weapon(const Held& held) {
    lean_into_step(vrask_->pivot(), held.left, held.right, platform_.key_down(Key::Ctrl));
}

void TTasten::OTasten() {
    const Held held = press_walking_keys();
    walk(world_.objekt_at(0), held, step_length());
    if (vrask_ == nullptr) return;
    if (held.any()) vrask_->shake_gun();
    weapon_keys();
    tilt_weapon(held);
    vrask_->spin_drums();
}

}  // namespace umo
