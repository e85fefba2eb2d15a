#include "game/animation_action.h"

#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

namespace {

// Tick counts wrap at 32 bits; differences are taken in signed 32-bit.
int32_t ticks_between(uint32_t later, int32_t earlier) {
    return static_cast<int32_t>(later - static_cast<uint32_t>(earlier));
}

int32_t tick_after(uint32_t now, int32_t ms) {
    return static_cast<int32_t>(now + static_cast<uint32_t>(ms));
}

}  // namespace

TAnimationAction::TAnimationAction(World& world, Platform& platform)
    : world_(world), platform_(platform), targets_(world) {}

// A pass that ends is still shown: a one-shot stops in its end pose, a
// finished backward ping-pong pass in its first pose. A start time in the
// future gives a negative frame, which no segment holds, so nothing is shown
// until the pass begins.
bool TAnimationAction::advance(TAnimation& a) const {
    if (!a.active || a.keys.empty()) return false;
    const uint32_t now = platform_.ticks();
    const int32_t length = a.keys[0];
    a.frame = ticks_between(now, a.startframe);
    if (a.frame >= length) {
        if (a.pingpong) a.ispingpong = !a.ispingpong;
        if (a.always) {
            a.startframe = static_cast<int32_t>(now);
            a.endframe = tick_after(now, length);
        } else {
            a.active = false;
            a.frame = a.pingpong && !a.ispingpong ? a.keys.back() : length;
        }
    }
    // A backward pass counts down from keys[0] - 1 towards 0.
    if (a.ispingpong && a.active)
        a.frame = ticks_between(static_cast<uint32_t>(a.endframe), tick_after(now, 1));
    return true;
}

void TAnimationAction::action() {
    for (const auto& animation : world_.animationen) {
        TAnimation& a = *animation;
        AnimationSegment s;
        if (!advance(a) || !find_segment(a, a.frame, s)) continue;
        for (const int32_t i : targets_.objekte(a.objekt)) {
            TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
            const double x = o.pos[0], z = o.pos[2];
            const uint32_t mesh = o.mesh_serial;
            if (a.art == 1) apply_transform(a, s, o);
            if (a.art == 2) apply_mesh(a, s, o);
            // NaN never equals itself: it is announced, which is never wrong.
            if (o.pos[0] != x || o.pos[2] != z || o.mesh_serial != mesh) world_.objekt_moved(i);
        }
        for (const int32_t i : targets_.lichter(a.objekt)) {
            apply_light(a, s, *world_.lichter[static_cast<size_t>(i)]);
        }
    }
}

void TAnimationAction::vrask_action(int32_t x) {
    if (x < 0 || static_cast<size_t>(x) >= world_.game_animationen.size()) return;
    TAnimation& a = *world_.game_animationen[static_cast<size_t>(x)];
    AnimationSegment s;
    if (!advance(a) || !find_segment(a, a.frame, s)) return;
    for (const int32_t i : targets_.objekte(a.objekt)) {
        TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
        const uint32_t mesh = o.mesh_serial;
        apply_mesh(a, s, o);
        if (o.mesh_serial != mesh) world_.objekt_moved(i);
    }
}

}  // namespace umo
