#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace umo {

// How the samples of a WAV file are stored.
struct SampleLayout {
    int32_t channels = 1;
    int32_t bytes = 2;          // container size of one sample: 1 is unsigned, 2..4 signed
    bool is_float = false;      // 4 or 8 bytes, IEEE
    uint32_t channel_mask = 0;  // speaker of each channel, bit by bit; 0 when not given
};

// Frame size in bytes.
inline size_t frame_bytes(const SampleLayout& layout) {
    return static_cast<size_t>(layout.channels) * static_cast<size_t>(layout.bytes);
}

// The whole frames of data as 16-bit signed little-endian samples, one
// channel for mono and two for everything else: further channels are mixed
// into the left, the right or both sides by their speaker position.
std::vector<uint8_t> convert_to_pcm16(std::span<const uint8_t> data, const SampleLayout& layout);

}  // namespace umo
