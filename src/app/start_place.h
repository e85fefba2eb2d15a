#pragma once

#include <array>

namespace umo {

struct TObjekt;

// Puts the player's eye at `at`: its last accepted place and its ground
// height move with it, so that the physics neither puts it back nor lets it
// fall before it finds the ground there.
void place_player(TObjekt& player, const std::array<double, 3>& at);

}  // namespace umo
