#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/sound_table.h"

namespace umo {

class Platform;

// The audio device and its context, current while the device lives, and the
// table of the sounds played on it. A silent device has neither device nor
// context: sounds still read their files, and their operations do nothing.
// Only one device should exist at a time, as the audio library has one
// current context.
class AudioDevice {
    struct Handles;

  public:
    // The factories below make devices; al is null for a silent one.
    AudioDevice(Platform& platform, std::unique_ptr<Handles> al);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return al_ == nullptr; }
    SoundTable& sounds() { return sounds_; }

    // Loopback devices only: mixes the next frames of what is playing into
    // memory, interleaved stereo floats. Fails on any other device.
    std::vector<float> render(int32_t frames);

  private:
    friend std::unique_ptr<AudioDevice> init_audio(Platform&);
    friend std::unique_ptr<AudioDevice> open_loopback_audio(Platform&, int32_t);

    std::unique_ptr<Handles> al_;
    // After al_, so that the sources and buffers go while the context lives.
    SoundTable sounds_;
};

// Opens the default audio device with a new current context; a machine
// without a sound device gets a silent device.
std::unique_ptr<AudioDevice> init_audio(Platform& platform);

// A device without output: every sound is silent.
std::unique_ptr<AudioDevice> silent_audio(Platform& platform);

// A device that mixes into memory on request (render), stereo at frequency
// Hz; fails when the audio library has no loopback device.
std::unique_ptr<AudioDevice> open_loopback_audio(Platform& platform, int32_t frequency = 44100);

}  // namespace umo
