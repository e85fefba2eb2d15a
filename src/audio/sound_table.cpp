/*
 * Turns WAV files into OpenAL buffer and source pairs kept in a slot vector. load fills a slot and
 * puts its number into the record's id; the other operations resolve that id through find and do
 * nothing, or give 0, when it names no live slot. release returns the slot for reuse, so a copy of
 * an old id can later name a different sound.
 */
#include "audio/sound_table.h"

#include <AL/al.h>

#include <array>
#include <utility>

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
    return AL_FORMAT_MONO16;
}

// The record keeps only the forward vector: y is up, unless forward points
// along it; a zero forward vector faces the library's default, -z.
std::array<float, 6> listener_orientation(const std::array<float, 3>& forward) {
    // A forward of {0, 5, 0} gives up {0, 0, -1}, because an up vector parallel to forward would
    // define no orientation; {1, 0, 0} gives up {0, 1, 0}.
    const bool zero = forward[0] == 0 && forward[1] == 0 && forward[2] == 0;
    const std::array<float, 3> at = zero ? std::array<float, 3>{0, 0, -1} : forward;
    const bool vertical = at[0] == 0 && at[2] == 0;
    return {at[0], at[1], at[2], 0, vertical ? 0.0f : 1.0f, vertical ? -1.0f : 0.0f};
}

}  // namespace

SoundTable::SoundTable(Platform& platform, bool silent) : platform_(platform), silent_(silent) {}

SoundTable::~SoundTable() {
    for (Entry& e : entries_) {
        if (!e.used) continue;
        // The source goes first: OpenAL refuses to delete a buffer still attached to a source.
        alDeleteSources(1, &e.source);
        alDeleteBuffers(1, &e.buffer);
    }
}

std::unique_ptr<TALSound> SoundTable::load(std::string ort, const std::string& resolved_path) {
    // Read first: a file that fails leaves no buffer behind.
    const WavResult wav = read_wav_file(resolved_path, ort);
    // A refusal does not end the load: the sound still gets a source, with a buffer that holds no
    // samples.
    if (!wav.sound) platform_.message_box(wav.refusal.caption, wav.refusal.text);
    auto sound = std::make_unique<TALSound>();
    // Moved only now, since the read above still needed ort for its messages.
    sound->ort = std::move(ort);
    if (silent_) return sound;

    Entry e{0, 0, true};
    alGenBuffers(1, &e.buffer);
    if (wav.sound) {
        const WavSound& s = *wav.sound;
        // OpenAL copies the samples, so wav may die on return. The buffer is filled before it is
        // attached, as one in use by a source cannot be refilled.
        alBufferData(e.buffer, al_format(s.format), s.data.data(),
                     static_cast<ALsizei>(s.data.size()), s.freq);
    }
    alGenSources(1, &e.source);
    alSourcei(e.source, AL_BUFFER, static_cast<ALint>(e.buffer));
    alSourcef(e.source, AL_PITCH, 1.0f);
    alSourcef(e.source, AL_GAIN, 1.0f);
    alSourcefv(e.source, AL_POSITION, sound->sourcepos.data());
    alSourcefv(e.source, AL_VELOCITY, sound->sourcevel.data());
    alSourcei(e.source, AL_LOOPING, 0);

    size_t index = entries_.size();
    // With three entries and free_ holding {0, 1}, the new sound takes index 1 and id 2; with
    // free_ empty it takes index 3 and id 4.
    if (free_.empty()) {
        entries_.push_back(e);
    } else {
        index = free_.back();
        free_.pop_back();
        entries_[index] = e;
    }
    sound->id = static_cast<SoundId>(index + 1);
    return sound;
}

void SoundTable::release(TALSound& sound) {
    if (find(sound.id)) {
        const size_t index = static_cast<size_t>(sound.id) - 1;
        Entry& e = entries_[index];
        alDeleteSources(1, &e.source);
        alDeleteBuffers(1, &e.buffer);
        // Clearing used makes find reject stale copies of the id, so an index is not put into
        // free_ twice.
        e = Entry{};
        free_.push_back(static_cast<uint32_t>(index));
    }
    sound.id = SoundId::none;
}

void SoundTable::play(const TALSound& sound) {
    if (const Entry* e = find(sound.id)) alSourcePlay(e->source);
}

void SoundTable::stop(const TALSound& sound) {
    if (const Entry* e = find(sound.id)) alSourceStop(e->source);
}

void SoundTable::update(const TALSound& sound) {
    const Entry* e = find(sound.id);
    if (!e) return;
    alSourcef(e->source, AL_PITCH, static_cast<float>(sound.speed));
    alSourcef(e->source, AL_GAIN, static_cast<float>(sound.gain));
    alSourcei(e->source, AL_LOOPING, sound.loops);
    alSourcefv(e->source, AL_POSITION, sound.sourcepos.data());
    alSourcefv(e->source, AL_VELOCITY, sound.sourcevel.data());
    // The context has one listener, so the last sound updated decides it for all sources.
    alListenerfv(AL_POSITION, sound.listenerpos.data());
    alListenerfv(AL_ORIENTATION, listener_orientation(sound.listenervel).data());
}

uint32_t SoundTable::source(const TALSound& sound) const {
    const Entry* e = find(sound.id);
    return e ? e->source : 0;
}

uint32_t SoundTable::buffer(const TALSound& sound) const {
    const Entry* e = find(sound.id);
    return e ? e->buffer : 0;
}

// Zero is rejected before n - 1 could wrap. The pointer is good only until load grows entries_.
const SoundTable::Entry* SoundTable::find(SoundId id) const {
    const auto n = static_cast<size_t>(id);
    if (n == 0 || n > entries_.size()) return nullptr;
    const Entry& e = entries_[n - 1];
    return e.used ? &e : nullptr;
}

}  // namespace umo
