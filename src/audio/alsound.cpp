/*
 * Plays one WAV file through an OpenAL source and buffer of its own. The constructor loads the
 * file and sets up the source; afterwards the public fields are plain values that reach the
 * library when update is called. On a silent device the file is still read and a refusal still
 * shown, but no OpenAL call is made.
 */
#include "scene/alsound.h"

#include <AL/al.h>

#include <utility>

#include "audio/audio_device.h"
#include "audio/wav_reader.h"
#include "platform/platform.h"

namespace umo {

namespace {

ALenum al_format(WavFormat format) {
    switch (format) {
        case WavFormat::MONO8:
            return AL_FORMAT_MONO8;
        case WavFormat::MONO16:
            return AL_FORMAT_MONO16;
        case WavFormat::STEREO8:
            return AL_FORMAT_STEREO8;
        case WavFormat::STEREO16:
            return AL_FORMAT_STEREO16;
    }
    // Reached only by a value outside the four enumerators.
    return AL_FORMAT_MONO16;
}

// The record keeps only the forward vector: y is up, unless forward points
// along it; a zero forward vector faces the library's default, -z.
std::array<float, 6> listener_orientation(const std::array<float, 3>& forward) {
    const bool zero = forward[0] == 0 && forward[1] == 0 && forward[2] == 0;
    const std::array<float, 3> at = zero ? std::array<float, 3>{0, 0, -1} : forward;
    const bool vertical = at[0] == 0 && at[2] == 0;
    // The first three floats are the facing direction, the last three the up vector, which must
    // not be parallel to it: forward (0, 5, 0) gets up (0, 0, -1).
    return {at[0], at[1], at[2], 0, vertical ? 0.0f : 1.0f, vertical ? -1.0f : 0.0f};
}

void destroy_sound(TALSound* sound) {
    std::default_delete<TALSound>()(sound);
}

}  // namespace

// The argument serves only by its type; a default_delete has no state to take over.
SoundDeleter::SoundDeleter(std::default_delete<TALSound> /*made*/) : destroy_(destroy_sound) {}

TALSound::TALSound(AudioDevice& device, std::string stored_path, const std::string& resolved_path)
    : ort(std::move(stored_path)), device_(device) {
    // Read first: a file that fails leaves no buffer behind.
    const WavResult wav = read_wav_file(resolved_path, this->ort);
    if (!wav.sound) device_.platform().message_box(wav.refusal.caption, wav.refusal.text);
    if (device_.silent()) return;
    alGenBuffers(1, &buffer);
    // A refused file leaves the buffer empty but still generated, so the source and the destructor
    // have valid names to work with.
    if (wav.sound) {
        const WavSound& s = *wav.sound;
        // OpenAL copies the samples, so wav may go when the constructor ends. Filling comes before
        // attaching, as a buffer in use by a source cannot be refilled.
        alBufferData(buffer, al_format(s.format), s.data.data(),
                     static_cast<ALsizei>(s.data.size()), s.freq);
    }
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcefv(source, AL_POSITION, sourcepos.data());
    alSourcefv(source, AL_VELOCITY, sourcevel.data());
    alSourcei(source, AL_LOOPING, 0);
}

TALSound::~TALSound() {
    if (device_.silent()) return;
    // The source goes first: OpenAL refuses to delete a buffer that is still attached to one.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void TALSound::play() {
    if (!device_.silent()) alSourcePlay(source);
}

void TALSound::stop() {
    if (!device_.silent()) alSourceStop(source);
}

void TALSound::update() {
    if (device_.silent()) return;
    alSourcef(source, AL_PITCH, static_cast<float>(speed));
    alSourcef(source, AL_GAIN, static_cast<float>(gain));
    alSourcei(source, AL_LOOPING, loops);
    alSourcefv(source, AL_POSITION, sourcepos.data());
    alSourcefv(source, AL_VELOCITY, sourcevel.data());
    // The context has a single listener, so these two calls affect all sounds and the last sound
    // updated decides.
    alListenerfv(AL_POSITION, listenerpos.data());
    alListenerfv(AL_ORIENTATION, listener_orientation(listenervel).data());
}

}  // namespace umo
