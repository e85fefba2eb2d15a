#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scene/animation.h"
#include "scene/fogger.h"
#include "scene/licht.h"
#include "scene/line.h"
#include "scene/objekt.h"
#include "scene/skript.h"
#include "scene/sound_entry.h"
#include "scene/texture.h"

namespace umo {

class BinaryReader;
class Random;

// Everything a game file holds, read without loading any image or sound.
struct GameFile {
    std::array<double, 3> clear_color{};
    std::vector<std::unique_ptr<TObjekt>> objekte;
    std::vector<std::unique_ptr<TLicht>> lichter;
    TLicht main_light;  // the extra last light record
    std::vector<std::unique_ptr<TTexture>> texturen;
    std::vector<std::unique_ptr<TAnimation>> animationen;
    std::vector<std::unique_ptr<TSkript>> skripte;
    std::vector<SoundEntry> sounds;
    std::vector<std::unique_ptr<TFogger>> foggers;
    std::vector<std::unique_ptr<TLine>> lines;
    int32_t max_sector = 0;
};

class BinaryReader;

// Reads a game file (.umg). Fails on a file that cannot be opened, one that
// ends early or holds an impossible count, and one without a player object.
GameFile read_game_file(const std::string& path, Random& random);
// The same from a reader over the file's bytes; messages name in.name().
GameFile read_game_file(BinaryReader& in, Random& random);

}  // namespace umo
