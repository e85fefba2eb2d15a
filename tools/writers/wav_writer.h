#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace umo {

// One chunk of a RIFF file.
struct RiffChunk {
    std::string id;  // four characters
    std::vector<uint8_t> body;
    // The size field as written, when it should not be the body's size.
    std::optional<int32_t> size;
};

// The 16-byte body of a "fmt " chunk; byte rate and block align follow from
// the others. extension is appended (two zero bytes make the 18-byte form).
std::vector<uint8_t> wav_fmt_body(uint16_t format_tag, uint16_t channels, uint32_t freq,
                                  uint16_t bits, const std::vector<uint8_t>& extension = {});

// "RIFF", the size of the rest, "WAVE", then the chunks in order; an odd body
// is followed by its pad byte.
std::vector<uint8_t> write_riff_wave(const std::vector<RiffChunk>& chunks);

// A plain PCM file: "fmt " then "data" with the sample bytes as given.
std::vector<uint8_t> write_wav_file(uint16_t channels, uint32_t freq, uint16_t bits,
                                    const std::vector<uint8_t>& samples);

// 16-bit samples as little-endian bytes.
std::vector<uint8_t> pcm16_bytes(const std::vector<int16_t>& samples);

}  // namespace umo
