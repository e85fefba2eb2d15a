#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace umo {

// A sound's entry in the audio layer's table, which holds its buffer and
// source; none when it has neither (on a silent device, or released).
enum class SoundId : uint32_t { none = 0 };

// A sound source fed from a WAV file: what the level and the scripts set. The
// audio layer's table makes it (SoundTable::load) and plays it.
struct TALSound {
    std::array<float, 3> sourcepos{};
    std::array<float, 3> sourcevel{};
    std::array<float, 3> listenerpos{};
    std::array<float, 3> listenervel{};  // the listener's forward vector
    std::string ort;
    std::string name;
    std::string parent;
    int32_t loops = 0;
    double gain = 1.0;
    double speed = 1.0;
    bool d3 = false;
    SoundId id = SoundId::none;
};

}  // namespace umo
