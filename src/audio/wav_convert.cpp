#include "audio/wav_convert.h"

#include <algorithm>
#include <cmath>

#include "core/little_endian.h"

namespace umo {

namespace {

enum class Side { left, right, both };

// Speaker positions in the order of the channel-mask bits.
constexpr Side kSpeakerSide[] = {
    Side::left, Side::right, Side::both,  Side::both,   // front L, R, centre, LFE
    Side::left, Side::right, Side::left,  Side::right,  // back L, R, front-of-centre L, R
    Side::both, Side::left,  Side::right, Side::both,   // back centre, side L, R, top centre
    Side::left, Side::both,  Side::right, Side::left,   // top front L, C, R, top back L
    Side::both, Side::right,                            // top back C, R
};
constexpr uint32_t kSpeakerCount = sizeof kSpeakerSide / sizeof kSpeakerSide[0];

// Side of each channel: channels take the set bits of the mask in order
// (without a mask, the usual order of speakers); channels beyond it count for
// both sides.
std::vector<Side> channel_sides(const SampleLayout& layout) {
    const uint32_t mask = layout.channel_mask != 0 ? layout.channel_mask : ~0u;
    std::vector<Side> sides;
    for (uint32_t bit = 0; bit < kSpeakerCount && sides.size() < size_t(layout.channels); ++bit) {
        if (mask & (1u << bit)) sides.push_back(kSpeakerSide[bit]);
    }
    sides.resize(static_cast<size_t>(layout.channels), Side::both);
    return sides;
}

// One sample as a value in [-1, 1].
double decode_sample(const uint8_t* p, const SampleLayout& layout) {
    if (layout.is_float) {
        const double v = layout.bytes == 4 ? le_f32(p) : le_f64(p);
        return std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0);
    }
    if (layout.bytes == 1) return (p[0] - 128) / 128.0;
    // Left-justify into 32 bits so that every depth shares one scale.
    uint32_t u = 0;
    for (int32_t i = 0; i < layout.bytes; ++i) u |= uint32_t{p[i]} << (8 * (4 - layout.bytes + i));
    return static_cast<int32_t>(u) / 2147483648.0;
}

void append_pcm16(std::vector<uint8_t>& out, double v) {
    const long s = std::clamp(std::lround(v * 32768.0), -32768L, 32767L);
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(s));
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
}

// The average of the channels that reach each side; a side no channel
// reaches repeats the other.
void mix_frame(const uint8_t* frame, const SampleLayout& layout, const std::vector<Side>& sides,
               std::vector<uint8_t>& out) {
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (size_t c = 0; c < sides.size(); ++c) {
        const double v = decode_sample(frame + c * size_t(layout.bytes), layout);
        for (int s = 0; s < 2; ++s) {
            if (sides[c] == Side::both || sides[c] == (s == 0 ? Side::left : Side::right)) {
                sum[s] += v;
                ++count[s];
            }
        }
    }
    const double left = count[0] ? sum[0] / count[0] : sum[1] / count[1];
    const double right = count[1] ? sum[1] / count[1] : left;
    append_pcm16(out, left);
    append_pcm16(out, right);
}

}  // namespace

std::vector<uint8_t> convert_to_pcm16(std::span<const uint8_t> data, const SampleLayout& layout) {
    const size_t frame = frame_bytes(layout);
    const size_t frames = frame ? data.size() / frame : 0;
    const size_t out_channels = layout.channels <= 2 ? size_t(layout.channels) : 2;
    std::vector<uint8_t> out;
    out.reserve(frames * out_channels * 2);
    if (layout.channels <= 2) {
        for (size_t i = 0; i < frames * size_t(layout.channels); ++i) {
            append_pcm16(out, decode_sample(data.data() + i * size_t(layout.bytes), layout));
        }
        return out;
    }
    const std::vector<Side> sides = channel_sides(layout);
    for (size_t f = 0; f < frames; ++f) mix_frame(data.data() + f * frame, layout, sides, out);
    return out;
}

}  // namespace umo
