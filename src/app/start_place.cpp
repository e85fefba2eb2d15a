#include "app/start_place.h"

#include "scene/objekt.h"

namespace umo {

namespace {

// The player's eye is this far above the ground the physics stands it on.
constexpr double kEyeHeight = 1.0;

}  // namespace

void place_player(TObjekt& player, const std::array<double, 3>& at) {
    player.pos[0] = at[0];
    player.pos[1] = at[1];
    player.pos[2] = at[2];
    player.altx = at[0];
    player.alty = at[2];
    player.mz = at[1] - kEyeHeight;
    player.jump = 0;
    player.jumpimp = 0;
}

}  // namespace umo
