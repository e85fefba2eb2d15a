#include "game/animation_action.h"
#include "game/ki.h"
#include "game/vrask.h"
#include "game/zombie_states.h"
#include "platform/platform.h"
#include "render/display_list.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo {

using namespace zombie;

namespace {

// Animations of the zombie set by state.
constexpr int32_t kWalkAnim = 0;
constexpr int32_t kStartledAAnim = 4;
constexpr int32_t kAttackAnim = 5;
constexpr int32_t kStartledBAnim = 8;
constexpr int32_t kKickedAAnim = 9;
constexpr int32_t kKickedBAnim = 10;

// The dying animation of a dying state, or -1.
int32_t dying_animation(int32_t stage) {
    switch (stage) {
        case dying_a:
            return 1;
        case dying_b:
            return 2;
        case dying_c:
            return 3;
        case dying_forward_a:
            return 6;
        case dying_forward_b:
            return 7;
        default:
            return -1;
    }
}

// A blow repeats this long before the attack animation would end.
constexpr int32_t kBlowLead = 300;
// A startled zombie turns toward the player after this long.
constexpr int32_t kStartledTurnAfter = 200;
// A kicked zombie slides back for this long.
constexpr int32_t kSlideFor = 400;
// Where a kicked zombie that staggers joins the startled animation.
constexpr int32_t kStaggerJoin = 850;

}  // namespace

TAnimation& TKI::animation(int32_t k) const {
    return *world_.game_animationen.at(static_cast<size_t>(k));
}

int32_t TKI::length(int32_t k) const {
    const TAnimation& a = animation(k);
    return a.keys.empty() ? 0 : a.keys[0];
}

void TKI::begin(TObjekt& z, int32_t k, int32_t now, bool apply) {
    z.startframe = now;
    TAnimation& a = animation(k);
    a.objekt = z.name;
    start_now(a, platform_);
    if (apply) animationaction_.vrask_action(k);
}

void TKI::carry_on(TObjekt& z, int32_t k) {
    TAnimation& a = animation(k);
    a.startframe = z.startframe;
    a.objekt = z.name;
    animationaction_.vrask_action(k);
}

void TKI::anim_controlcenter() {
    const int32_t now = static_cast<int32_t>(platform_.ticks());
    for (size_t i = static_cast<size_t>(vrask_.ob_l2); i < world_.objekte.size(); ++i) {
        TObjekt& z = *world_.objekte[i];
        const int32_t x = static_cast<int32_t>(i);
        // A block that changes the state leaves the zombie to blocks that do
        // not handle the new state, so each sees it at most once a frame.
        play_walking(z, now);
        play_dying(z, now);
        play_startled(z, x, now);
        play_attacking(z, now);
        play_knocked_back(z, x, now);
    }
}

void TKI::play_walking(TObjekt& z, int32_t now) {
    if (z.stage != walking) return;
    // The walk cycle repeats per zombie.
    if (elapsed(now, z.startframe) > length(kWalkAnim)) begin(z, kWalkAnim, now, false);
    carry_on(z, kWalkAnim);
}

void TKI::play_dying(TObjekt& z, int32_t now) {
    const int32_t k = dying_animation(z.stage);
    if (k < 0) return;
    if (z.hp == dying_hp && elapsed(now, z.startframe) > length(k)) {
        // The last pose is kept in a display list from now on.
        z.hp = dead_hp;
        z.listed = true;
        rebuild_display_list(orender_, z);
        z.stage = dead;
    } else if (z.hp == killed) {
        z.hp = dying_hp;
        begin(z, k, now);
    } else if (z.hp == dying_hp) {
        carry_on(z, k);
    }
}

void TKI::play_startled(TObjekt& z, int32_t x, int32_t now) {
    if (z.stage != startled_a && z.stage != startled_b) return;
    const bool a = z.stage == startled_a;
    const int32_t k = a ? kStartledAAnim : kStartledBAnim;
    if (z.startframe != 0 && elapsed(now, z.startframe) > length(k)) {
        begin(z, kWalkAnim, now);
        z.stage = walking;
    } else if (z.startframe == 0) {
        vrask_.play(a ? TVrask::wav_startled_a : TVrask::wav_startled_b);
        begin(z, k, now);
    } else {
        if (elapsed(now, z.startframe) > kStartledTurnAfter) drehenemy(x);
        carry_on(z, k);
    }
}

void TKI::play_attacking(TObjekt& z, int32_t now) {
    if (z.stage != attacking) return;
    if (elapsed(now, z.startframe) > length(kAttackAnim) - kBlowLead ||
        !animation(kAttackAnim).active) {
        begin(z, kAttackAnim, now);
        world_.life = world_.life - 2 - world_.random.below(8);
        vrask_.play(TVrask::wav_blow);
    } else {
        carry_on(z, kAttackAnim);
    }
}

void TKI::play_knocked_back(TObjekt& z, int32_t x, int32_t now) {
    if (z.stage != kicked_a && z.stage != kicked_b) return;
    const int32_t k = z.stage == kicked_a ? kKickedAAnim : kKickedBAnim;
    if (z.startframe != 0 && elapsed(now, z.startframe) > length(k)) {
        if (world_.random.below(5) >= 2) {
            begin(z, kWalkAnim, now);
            z.stage = walking;
        } else {
            stagger(z, now);
        }
    } else if (z.startframe == 0) {
        begin(z, k, now);
    } else {
        if (elapsed(now, z.startframe) < kSlideFor) moveEnemy(x);
        carry_on(z, k);
    }
}

// A kicked zombie that staggers goes on in the startled state well into its
// animation, so that state's first-time sound is not played.
void TKI::stagger(TObjekt& z, int32_t now) {
    z.startframe = ticks_before(now, kStaggerJoin);
    TAnimation& a = animation(kStartledAAnim);
    a.objekt = z.name;
    start_now(a, platform_);
    z.stage = startled_a;
    animationaction_.vrask_action(kStartledAAnim);
    vrask_.play(TVrask::wav_stagger);
}

}  // namespace umo
