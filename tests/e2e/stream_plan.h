#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/game_file.h"

namespace umo::e2e {

// The sector the physics reports for a player standing at (x, z): that of
// the last ground object, in index order, with a face over the point; -1
// over no ground.
int32_t sector_under(const GameFile& game, double x, double z);

// What the window caption shows once the texture streaming has settled after
// the player arrived in each of the sectors in turn, starting from the state
// right after start-up: "N|name" of the last texture requested there, or ""
// when nothing was requested there and the caption stays as it was.
std::vector<std::string> settled_captions(const GameFile& game,
                                          const std::vector<int32_t>& sectors);

}  // namespace umo::e2e
