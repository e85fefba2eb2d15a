/*
 * Opens an OpenAL device for output or for mixing into memory, or stands in for one with a null
 * Handles. Handles takes the opened device at once, so each later failure closes it on the way
 * out. init_audio answers failure with a silent device, while open_loopback_audio throws.
 */
#include "audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "core/error.h"

namespace umo {

// The library's device and context; the context is current while it lives.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only by open_loopback_audio; render takes null as the sign that the device cannot mix
    // into memory.
    LPALCRENDERSAMPLESSOFT render_samples = nullptr;

    explicit Handles(ALCdevice* d) : device(d) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        if (context) {
            // A current context must be released before it is destroyed. The comparison leaves
            // another device's context current. The device comes last because it cannot be closed
            // while it still has a context.
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // A new context on the device, made current.
    bool make_context(const ALCint* attrs) {
        // Stored before it is made current, so the destructor also frees a context that could not
        // become current.
        context = alcCreateContext(device, attrs);
        return context && alcMakeContextCurrent(context) == ALC_TRUE;
    }
};

// The silent flag is taken from al_, as al is empty after the move; this works because al_ is
// declared, and so initialised, before sounds_.
AudioDevice::AudioDevice(Platform& platform, std::unique_ptr<Handles> al)
    : al_(std::move(al)), sounds_(platform, al_ == nullptr) {}

// Defined here because destroying al_ needs the complete Handles.
AudioDevice::~AudioDevice() = default;

std::vector<float> AudioDevice::render(int32_t frames) {
    if (!al_ || !al_->render_samples) throw Error("The audio device does not render into memory.");
    // Two floats per frame, left and right: 100 frames give 200 floats. Zero or negative frames
    // give an empty vector and the library is not called.
    std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2);
    if (!out.empty()) al_->render_samples(al_->device, out.data(), frames);
    return out;
}

std::unique_ptr<AudioDevice> init_audio(Platform& platform) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return silent_audio(platform);
    auto al = std::make_unique<AudioDevice::Handles>(device);
    if (!al->make_context(nullptr)) return silent_audio(platform);
    return std::make_unique<AudioDevice>(platform, std::move(al));
}

std::unique_ptr<AudioDevice> silent_audio(Platform& platform) {
    return std::make_unique<AudioDevice>(platform, nullptr);
}

std::unique_ptr<AudioDevice> open_loopback_audio(Platform& platform, int32_t frequency) {
    // Loopback is an extension, so both functions are looked up at run time, and the device is
    // opened only if both were found.
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) throw Error("The audio library has no loopback device.");
    auto al = std::make_unique<AudioDevice::Handles>(device);
    al->render_samples = render;
    // Pairs of attribute and value, closed by 0. Stereo and float must match the buffer that
    // render allocates.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            frequency,
                            0};
    if (!al->make_context(attrs)) throw Error("The loopback audio device refused its format.");
    return std::make_unique<AudioDevice>(platform, std::move(al));
}

}  // namespace umo
