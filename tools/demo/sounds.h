#pragma once

#include <string>
#include <vector>

#include "demo/synth.h"

namespace umo::demo {

// A sound of the demo by its file name under data/sounds.
struct SoundFile {
    std::string file;
    Signal (*make)();
};

// The shooter's eight fixed sounds, named and ordered as fixed_files::kGameSounds. Their
// levels allow for the gains the game plays them with (a sound played at
// gain 4 is made a quarter as loud).
const std::vector<SoundFile>& game_sounds();

// The level's own sounds: the ambient loop, the bell, the hall's sting, the
// gate and the crystal's chime.
const std::vector<SoundFile>& level_sounds();

}  // namespace umo::demo
