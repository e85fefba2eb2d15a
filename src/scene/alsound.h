#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

// Destroys a sound through a function of the audio code, so that what owns
// sounds in the scene (World) links without the audio code. It is made, by the
// audio code, from the deleter of a sound made with make_unique; implicitly, so
// that such a sound moves into a SoundHandle as it is.
class SoundDeleter {
  public:
    SoundDeleter(std::default_delete<TALSound> made);
    void operator()(TALSound* sound) const { destroy_(sound); }

  private:
    void (*destroy_)(TALSound*);
};

// A sound owned by the scene; a std::unique_ptr<TALSound> moves into it.
using SoundHandle = std::unique_ptr<TALSound, SoundDeleter>;

}  // namespace umo
