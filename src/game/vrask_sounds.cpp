#include <array>

#include "audio/audio_device.h"
#include "core/paths.h"
#include "game/vrask.h"

namespace umo {

namespace {

struct GameSound {
    const char* file;
    double gain, speed;
};

// Indexed by TVrask::Wav.
constexpr std::array<GameSound, TVrask::wav_count> kGameSounds{{
    {"G_1.wav", 0.4, 1.3},  // shot
    {"G_2.wav", 2.0, 1.0},  // reload
    {"G_3.wav", 1.0, 1.0},  // empty click
    {"Z_1.wav", 2.0, 1.0},  // startled, first kind
    {"Z_2.wav", 2.0, 1.0},  // startled, second kind
    {"G_4.wav", 3.0, 1.0},  // kick
    {"Z_3.wav", 1.0, 1.0},  // kicked zombie staggers
    {"P_1.wav", 4.0, 1.0},  // blow on the player
}};

}  // namespace

void TVrask::build_sound() {
    wavs.clear();
    for (const GameSound& g : kGameSounds) {
        const std::string name = data_name("sounds", g.file);
        auto sound =
            audio_.sounds().load(program_file(program_dir_, name), data_path("sounds", g.file));
        sound->gain = g.gain;
        sound->speed = g.speed;
        wavs.push_back(std::move(sound));
    }
    for (auto& sound : wavs) audio_.sounds().update(*sound);
}

}  // namespace umo
