#pragma once

#include "demo/level_builder.h"

namespace umo::demo {

// The level's sound files as the game file stores them.
inline constexpr const char* kAmbientSound = "data\\sounds\\wind.wav";
inline constexpr const char* kBellSound = "data\\sounds\\bell.wav";
inline constexpr const char* kStingSound = "data\\sounds\\sting.wav";
inline constexpr const char* kGateSound = "data\\sounds\\gate.wav";
inline constexpr const char* kChimeSound = "data\\sounds\\chime.wav";

void add_level_sounds(LevelBuilder& b);

// Script 0 runs once at the start: it starts the ambient loop and the
// perpetual animations and greets the player. Script 1 runs every frame: the
// signs, the bell, the hall waking up, the gate, the altar and the crystal,
// the fan, and the clock that starts the ambient loop again.
void add_level_scripts(LevelBuilder& b);

}  // namespace umo::demo
