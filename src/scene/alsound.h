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
    std::array<float, 3> sourcepos{};    // the source's position (world units); (0, 0, 0) as loaded
    std::array<float, 3> sourcevel{};    // the source's velocity (units per second); zero
    std::array<float, 3> listenerpos{};  // the listener's position (world units); zero
    std::array<float, 3> listenervel{};  // the listener's forward vector; zero
    std::string ort;                     // "place": the WAV path as the level stored it
    std::string name;                    // the sound's name; scripts find it by index instead
    std::string parent;                  // name of the object it belongs to; not read in play
    int32_t loops = 0;                   // 1: the source loops
    double gain = 1.0;                   // volume factor, 1.0 as recorded
    double speed = 1.0;                  // pitch factor: 2.0 plays an octave up in half the time
    bool d3 = false;                     // marks a sound placed at its object; not read in play
    SoundId id = SoundId::none;          // its entry in the audio device's SoundTable
};

}  // namespace umo
