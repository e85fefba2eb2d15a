#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace umo {

// The four buffer layouts the audio library takes.
enum class WavFormat { MONO8, MONO16, STEREO8, STEREO16 };

const char* wav_format_name(WavFormat format);

// The samples of a WAV file as they go into an audio buffer: interleaved
// whole frames, 8-bit unsigned or 16-bit signed little-endian, one or two
// channels. Deeper integer and float samples arrive converted to 16 bits and
// more than two channels mixed down to stereo.
struct WavSound {
    WavFormat format = WavFormat::MONO16;
    int32_t channels = 1;
    int32_t bits = 16;
    int32_t freq = 0;
    // Empty when the file has no "data" chunk: the sound plays silence.
    std::vector<uint8_t> data;
};

// The message box shown for a file whose samples cannot be played.
struct WavRefusal {
    std::string caption;
    std::string text;
    bool operator==(const WavRefusal&) const = default;
};

// A playable sound, or the refusal that leaves the sound silent.
struct WavResult {
    std::optional<WavSound> sound;
    WavRefusal refusal;
};

// Reads a whole WAV file held in memory; name is the file named in messages.
// A chunk that runs past the end ends the walk (a cut-off "data" chunk keeps
// the whole frames present). A file that is not RIFF/WAVE, a missing or
// short "fmt " chunk and compressed or otherwise unplayable sample formats
// are refused: the sound shows the box and plays silent.
WavResult read_wav(std::span<const uint8_t> file, const std::string& name);

// Reads the file at path; messages and the file-open error name shown_name.
WavResult read_wav_file(const std::string& path, const std::string& shown_name);

}  // namespace umo
