#pragma once

#include <string>

#include "check/check_report.h"
#include "scene/game_file.h"

namespace umo {

// The level's animations as playback takes them: one that moves nothing (its
// target named by no object or light, fewer than two keys, a pass of no
// length, objects given an art they are not moved by, per-key lists too short
// for its keys) is an error; keys that do not fall or end above 0, and lists
// longer than the keys, are warnings.
void check_animations(const GameFile& g, const std::string& level, CheckReport& report);

}  // namespace umo
