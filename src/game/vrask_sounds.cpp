#include <array>

#include "audio/audio_device.h"
#include "core/paths.h"
#include "game/vrask.h"
#include "scene/fixed_files.h"

namespace umo {

namespace {

struct GameSound {
    double gain, speed;
};

// Indexed by TVrask::Wav, as their files in fixed_files::kGameSounds.
constexpr std::array<GameSound, TVrask::wav_count> kGameSounds{{
    {0.4, 1.3},  // shot
    {2.0, 1.0},  // reload
    {1.0, 1.0},  // empty click
    {2.0, 1.0},  // startled, first kind
    {2.0, 1.0},  // startled, second kind
    {3.0, 1.0},  // kick
    {1.0, 1.0},  // kicked zombie staggers
    {4.0, 1.0},  // blow on the player
}};
static_assert(fixed_files::kGameSounds.size() == kGameSounds.size());

}  // namespace

void TVrask::build_sound() {
    wavs.clear();
    for (size_t w = 0; w < kGameSounds.size(); ++w) {
        const GameSound& g = kGameSounds[w];
        const FixedFile& file = fixed_files::kGameSounds[w];
        auto sound =
            audio_.sounds().load(program_file(program_dir_, file.stored_path()), data_path(file));
        sound->gain = g.gain;
        sound->speed = g.speed;
        wavs.push_back(std::move(sound));
    }
    for (auto& sound : wavs) audio_.sounds().update(*sound);
}

}  // namespace umo
