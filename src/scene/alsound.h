#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace umo {

class AudioDevice;

// A sound source fed from a WAV file. The record lives in the scene; its
// operations (defined with the audio code) talk to the audio library.
struct TALSound {
    // Loads the WAV file at resolved_path into a new buffer and source; ort
    // keeps the path as the level stored it.
    TALSound(AudioDevice& device, std::string ort, const std::string& resolved_path);
    ~TALSound();
    TALSound(const TALSound&) = delete;
    TALSound& operator=(const TALSound&) = delete;

    std::array<float, 3> sourcepos{};
    std::array<float, 3> sourcevel{};
    std::array<float, 3> listenerpos{};
    std::array<float, 3> listenervel{};
    std::string ort;
    std::string name;
    std::string parent;
    int32_t loops = 0;
    double gain = 1.0;
    double speed = 1.0;
    bool d3 = false;
    uint32_t buffer = 0;
    uint32_t source = 0;

    void play();
    void stop();
    // Hands gain, pitch, looping, position and vectors to the source.
    void update();

private:
    AudioDevice& device_;
};

}  // namespace umo
