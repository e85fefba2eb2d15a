/*
 * Checks how read_wav brings samples of other depths and channel counts down to 16-bit mono or
 * stereo. Each test builds a RIFF file in memory from a format body and raw sample bytes, passes
 * it through read_with and compares the result as 16-bit numbers through as_pcm16. The WavDepths
 * suite runs a table of depths with the channel count kept, while the WavMixdown tests fold three
 * or more channels into two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "audio/wav_reader.h"
#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace umo {
namespace {

std::vector<int16_t> as_pcm16(const std::vector<uint8_t>& b) {
    std::vector<int16_t> s(b.size() / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        // The low byte comes first: 0x34, 0x12 gives 0x1234. The bytes widen to int before the
        // shift, and the cast then turns 0x8000 into -32768.
        s[i] = static_cast<int16_t>(b[2 * i] | b[2 * i + 1] << 8);
    }
    return s;
}

WavSound read_with(const std::vector<uint8_t>& fmt_body, const std::vector<uint8_t>& data) {
    const WavResult r =
        read_wav(write_riff_wave({{"fmt ", fmt_body, {}}, {"data", data, {}}}), "t.wav");
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a refusal
    // the caller compares an empty sound and fails there too, instead of reading an empty
    // optional.
    EXPECT_TRUE(r.sound) << r.refusal.text;
    return r.sound.value_or(WavSound{});
}

std::vector<uint8_t> floats(const std::vector<float>& v) {
    std::vector<uint8_t> b(v.size() * 4);
    // Copies the host's byte order, so the cases hold on a little-endian machine, the order WAV
    // files use.
    std::memcpy(b.data(), v.data(), b.size());
    return b;
}

std::vector<uint8_t> doubles(const std::vector<double>& v) {
    std::vector<uint8_t> b(v.size() * 8);
    std::memcpy(b.data(), v.data(), b.size());
    return b;
}

struct DepthCase {
    const char* name;
    uint16_t tag, channels, bits;
    std::vector<uint8_t> data;
    WavFormat format;
    std::vector<int16_t> expected;
};

// Full scale is 32768, so 0.5 becomes 16384. Results clamp instead of wrapping: 1.0 would be 32768
// and gives 32767, as does 0x7FFFFF once its low byte rounds it up. NaN becomes 0.
std::vector<DepthCase> depth_cases() {
    return {
        // 24-bit: the top 16 bits, rounded by the byte below them.
        {"Int24Mono",
         1,
         1,
         24,
         {0x56, 0x34, 0x12, 0x80, 0x34, 0x12, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xFF,
          0x7F, 0x00, 0x00},
         WavFormat::MONO16,
         {0x1234, 0x1235, -32768, 32767, -256, 0}},
        {"Int32Stereo",
         1,
         2,
         32,
         {0x00, 0x80, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0x7F},
         WavFormat::STEREO16,
         {0x1235, 32767}},
        {"Float32",
         3,
         1,
         32,
         floats({0.5f, -0.25f, 1.0f, -1.0f, 2.0f, -7.0f, NAN}),
         WavFormat::MONO16,
         {16384, -8192, 32767, -32768, 32767, -32768, 0}},
        {"Float64Stereo", 3, 2, 64, doubles({0.5, -0.5}), WavFormat::STEREO16, {16384, -16384}},
        // A trailing partial frame is dropped.
        {"Int24Partial", 1, 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00}, WavFormat::MONO16, {16384}},
    };
}

class WavDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(WavDepths, BecomeSixteenBit) {
    const DepthCase& c = GetParam();
    const WavSound s = read_with(wav_fmt_body(c.tag, c.channels, 48000, c.bits), c.data);
    EXPECT_EQ(s.format, c.format);
    EXPECT_EQ(s.bits, 16);
    EXPECT_EQ(s.channels, c.channels);
    EXPECT_EQ(s.freq, 48000);
    EXPECT_EQ(as_pcm16(s.data), c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, WavDepths, ::testing::ValuesIn(depth_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavMixdown, FourChannelsMixIntoStereoBySpeaker) {
    // Without a mask the channels are front left, front right, centre, LFE:
    // the last two reach both sides.
    const std::vector<int16_t> frame = {8000, -8000, 4000, 0};
    // Each side is the mean of the channels reaching it: left (8000 + 4000 + 0) / 3 = 4000, right
    // (-8000 + 4000 + 0) / 3 = -1333.
    const WavSound s = read_with(wav_fmt_body(1, 4, 22050, 16), pcm16_bytes(frame));
    EXPECT_EQ(s.format, WavFormat::STEREO16);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(as_pcm16(s.data), std::vector<int16_t>({4000, -1333}));
}

TEST(WavMixdown, ExtensibleMaskPlacesTheChannels) {
    // Quad: front left, front right, back left, back right (mask 0x33).
    std::vector<uint8_t> ext = {22, 0, 16,   0, 0x33, 0, 0, 0,    1, 0,    0,    0,
                                0,  0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    const std::vector<int16_t> frames = {1000, 3000, 2000, -3000, 100, 200, 300, 400};
    const WavSound s = read_with(wav_fmt_body(0xFFFE, 4, 22050, 16, ext), pcm16_bytes(frames));
    EXPECT_EQ(s.format, WavFormat::STEREO16);
    // Left takes channels 1 and 3, right 2 and 4: (1000 + 2000) / 2 = 1500 and (3000 - 3000) / 2 =
    // 0.
    EXPECT_EQ(as_pcm16(s.data), std::vector<int16_t>({1500, 0, 200, 300}));
}

TEST(WavMixdown, ChannelsOnOneSideOnlyFillBoth) {
    // Front left, back left, side left (mask 0x211).
    std::vector<uint8_t> ext = {22, 0, 16,   0, 0x11, 0x02, 0, 0,    1, 0,    0,    0,
                                0,  0, 0x10, 0, 0x80, 0,    0, 0xAA, 0, 0x38, 0x9B, 0x71};
    const std::vector<int16_t> frame = {300, 600, 900};
    const WavSound s = read_with(wav_fmt_body(0xFFFE, 3, 22050, 16, ext), pcm16_bytes(frame));
    // The mean (300 + 600 + 900) / 3 = 600 also serves the right side, which has no channel of its
    // own.
    EXPECT_EQ(as_pcm16(s.data), std::vector<int16_t>({600, 600}));
}

TEST(WavMixdown, EightBitSurroundBecomesSixteenBitStereo) {
    // Six 8-bit channels; every one at +64 of 128 gives +0.5 on both sides.
    const std::vector<uint8_t> frame(6, 192);
    const WavSound s = read_with(wav_fmt_body(1, 6, 22050, 8), frame);
    EXPECT_EQ(s.format, WavFormat::STEREO16);
    EXPECT_EQ(s.bits, 16);
    EXPECT_EQ(as_pcm16(s.data), std::vector<int16_t>({16384, 16384}));
}

TEST(WavMixdown, ManyChannelsBeyondTheKnownSpeakersStayInBounds) {
    const uint16_t channels = 40;
    // Two frames of equal samples: whichever side a channel reaches, the mean stays 1000, so the
    // result shows only that both frames survive.
    std::vector<int16_t> frames(channels * 2, 1000);
    const WavSound s = read_with(wav_fmt_body(1, channels, 22050, 16), pcm16_bytes(frames));
    EXPECT_EQ(as_pcm16(s.data), std::vector<int16_t>({1000, 1000, 1000, 1000}));
}

}  // namespace
}  // namespace umo
