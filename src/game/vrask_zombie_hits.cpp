#include <array>

#include "game/bearing.h"
#include "game/vrask.h"
#include "game/zombie_states.h"
#include "scene/world.h"

namespace umo {

using namespace zombie;

namespace {

// The dying states a killing hit draws from: the first three for any state,
// the two that stumble on forward only for a walking zombie.
constexpr std::array<int32_t, 5> kDyingStates{dying_a, dying_b, dying_c, dying_forward_a,
                                              dying_forward_b};

constexpr double kKickWindow = 20.0;
constexpr double kKickReach = 1.5;

}  // namespace

void TVrask::Treff(int32_t x) {
    TObjekt* z = world_.objekt_at(x);
    if (!z) return;
    z->listed = false;
    z->hp = z->hp - 10 - world_.random.below(40);
    if (z->hp <= 0) {
        z->hp = 0;
        const int32_t kinds = z->stage == walking ? 5 : 3;
        z->stage = kDyingStates[static_cast<size_t>(world_.random.below(kinds))];
    } else if (z->stage == idle) {
        if (world_.random.below(7) == 0) {
            z->hp = 0;
            z->stage = kDyingStates[static_cast<size_t>(world_.random.below(3))];
        } else {
            const int32_t r = world_.random.below(5);
            z->stage = r == 0 ? startled_a : r == 1 ? startled_b : walking;
        }
    }
}

void TVrask::kick() {
    const double yaw = heading_of(*world_.objekte[0]);
    bool kicked = false;
    for (size_t i = static_cast<size_t>(ob_l2); i < world_.objekte.size(); ++i) {
        TObjekt& z = *world_.objekte[i];
        const bool reached = in_facing_window(yaw, bearing_to_player(world_, z), kKickWindow) &&
                             distance_to_player(world_, z) <= kKickReach && z.hp > 0 &&
                             z.stage != kicked_a;
        if (!reached) continue;
        z.stage = kicked_a + world_.random.below(2);
        z.startframe = 0;
        Treff(static_cast<int32_t>(i));
        kicked = true;
    }
    // However many zombies one kick reaches, it is one kick sound.
    if (kicked) play(wav_kick);
}

void TVrask::lifecheck() {
    if (world_.life <= 0) world_.life = 0;
}

}  // namespace umo
