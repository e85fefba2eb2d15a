#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/alsound.h"

namespace umo {

class Platform;

// The buffers and sources of the sounds, each named by a sound record's id.
// The audio device owns the table and empties it before its context goes, so
// the records that the world and the game hold need no device to be destroyed.
// On a silent device the table holds nothing: files are still read, and the
// operations do nothing.
class SoundTable {
  public:
    SoundTable(Platform& platform, bool silent);
    ~SoundTable();
    SoundTable(const SoundTable&) = delete;
    SoundTable& operator=(const SoundTable&) = delete;

    // Reads the WAV file at resolved_path into a new buffer and source and
    // returns the record naming them; ort keeps the path as the level stored
    // it. A file that does not open fails; one the reader refuses shows a box
    // and plays silence.
    std::unique_ptr<TALSound> load(std::string ort, const std::string& resolved_path);
    // Deletes the sound's source and buffer; its id becomes none.
    void release(TALSound& sound);

    void play(const TALSound& sound);
    void stop(const TALSound& sound);
    // Hands gain, pitch, looping, position and vectors to the source.
    void update(const TALSound& sound);

    // The library's names of the sound's source and buffer (0 without them).
    uint32_t source(const TALSound& sound) const;
    uint32_t buffer(const TALSound& sound) const;

  private:
    struct Entry {
        uint32_t buffer = 0;
        uint32_t source = 0;
        bool used = false;
    };
    // The entry an id names; null for none, a released id or a silent table.
    const Entry* find(SoundId id) const;

    Platform& platform_;
    bool silent_;
    std::vector<Entry> entries_;  // id n is entries_[n - 1]
    std::vector<uint32_t> free_;  // indices of freed entries, reused first
};

}  // namespace umo
