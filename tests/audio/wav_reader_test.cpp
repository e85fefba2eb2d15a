/*
 * Feeds read_wav RIFF files built in memory and checks which chunks it uses, how a damaged file
 * ends its walk over them, and which formats it refuses. Files that should load go through
 * read_sound, which unwraps the result; for the others the whole WavRefusal is compared, title and
 * message included. The cases for cut-off files, format chunks and refusals come from tables run
 * as parameterised suites. The last two tests use read_wav_file on real paths, where a missing
 * file throws an Error instead of giving a refusal.
 */
#include "audio/wav_reader.h"

#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "core/error.h"
#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace umo {
namespace {

// Eight bytes make whole frames for mono and stereo at 8 and 16 bits (frames of 1, 2 or 4 bytes),
// so nothing is trimmed and the output can be compared with the whole array. The values differ, so
// a shifted start would show.
const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

// The defaults describe a sound the reader accepts, 16-bit mono PCM at 22050 Hz, so a test names
// just the fields it wants to change.
std::vector<uint8_t> fmt(uint16_t channels = 1, uint32_t freq = 22050, uint16_t bits = 16,
                         uint16_t tag = 1) {
    return wav_fmt_body(tag, channels, freq, bits);
}

WavSound read_sound(const std::vector<uint8_t>& file) {
    WavResult r = read_wav(file, "test.wav");
    EXPECT_TRUE(r.sound.has_value()) << r.refusal.text;
    return r.sound.value_or(WavSound{});
}

TEST(WavReader, MonoSixteenBitKeepsFormatRateAndBytes) {
    const WavSound s = read_sound(write_wav_file(1, 22050, 16, kSamples));
    EXPECT_EQ(s.format, WavFormat::MONO16);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.bits, 16);
    EXPECT_EQ(s.freq, 22050);
    EXPECT_EQ(s.data, kSamples);
}

struct FormatCase {
    uint16_t channels, bits;
    WavFormat format;
};

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, ChannelsAndBitsChooseTheFormat) {
    const FormatCase c = GetParam();
    // These four layouts pass through untouched: 8-bit samples stay 8-bit, and the data comes back
    // byte for byte.
    const WavSound s = read_sound(write_wav_file(c.channels, 44100, c.bits, kSamples));
    EXPECT_EQ(s.format, c.format);
    EXPECT_EQ(s.channels, c.channels);
    EXPECT_EQ(s.bits, c.bits);
    EXPECT_EQ(s.data, kSamples);
}

// The test names come from the format, so a second case with the same format would clash with the
// first.
INSTANTIATE_TEST_SUITE_P(All, WavFormats,
                         ::testing::Values(FormatCase{1, 8, WavFormat::MONO8},
                                           FormatCase{1, 16, WavFormat::MONO16},
                                           FormatCase{2, 8, WavFormat::STEREO8},
                                           FormatCase{2, 16, WavFormat::STEREO16}),
                         [](const auto& info) { return wav_format_name(info.param.format); });

TEST(WavReader, ListChunkWithOddSizeIsSkippedWithItsPadByte) {
    // Five bytes, an odd size, so a pad byte follows that the chunk's size doesn't count. A reader
    // that missed it would look for "data" one byte too early.
    const std::vector<uint8_t> list = {'I', 'N', 'F', 'O', 'x'};
    const WavSound s = read_sound(
        write_riff_wave({{"fmt ", fmt(), {}}, {"LIST", list, {}}, {"data", kSamples, {}}}));
    EXPECT_EQ(s.data, kSamples);
}

TEST(WavReader, EighteenByteFmtChunkIsSkippedToTheNextChunk) {
    // The two extra bytes are the extension's length, here zero. The reader has to step over the
    // chunk by its stated size, not by a fixed 16 bytes.
    const auto body = wav_fmt_body(1, 1, 22050, 16, {0, 0});
    ASSERT_EQ(body.size(), 18u);
    const WavSound s = read_sound(write_riff_wave({{"fmt ", body, {}}, {"data", kSamples, {}}}));
    EXPECT_EQ(s.freq, 22050);
    EXPECT_EQ(s.data, kSamples);
}

TEST(WavReader, LaterDataChunkReplacesAnEarlierOne) {
    // One whole 16-bit frame, so it would be a playable sound by itself; the expected data shows
    // that it is neither kept nor joined to the later chunk.
    const std::vector<uint8_t> first = {9, 9};
    const WavSound s = read_sound(
        write_riff_wave({{"fmt ", fmt(), {}}, {"data", first, {}}, {"data", kSamples, {}}}));
    EXPECT_EQ(s.data, kSamples);
}

TEST(WavReader, FileWithoutDataChunkGivesASilentSound) {
    // Having no samples is no reason for a refusal: the format is known, so the sound comes back
    // with its rate and no data.
    const WavSound s = read_sound(write_riff_wave({{"fmt ", fmt(2, 11025, 8), {}}}));
    EXPECT_EQ(s.format, WavFormat::STEREO8);
    EXPECT_EQ(s.freq, 11025);
    EXPECT_TRUE(s.data.empty());
}

TEST(WavReader, PartialLastFrameIsDropped) {
    // Stereo 16-bit frames are 4 bytes; 7 bytes hold one whole frame.
    const std::vector<uint8_t> odd = {1, 2, 3, 4, 5, 6, 7};
    const WavSound s = read_sound(write_wav_file(2, 22050, 16, odd));
    EXPECT_EQ(s.data, std::vector<uint8_t>({1, 2, 3, 4}));
}

TEST(WavReader, BytesTooFewForAChunkHeaderEndTheWalk) {
    auto file = write_wav_file(1, 22050, 16, kSamples);
    // A chunk header takes eight bytes, a four-letter name and a 32-bit size, so these four can't
    // start another chunk.
    file.insert(file.end(), {'j', 'u', 'n', 'k'});
    EXPECT_EQ(read_sound(file).data, kSamples);
}

struct FmtChunkCase {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;
};

// Overwrites in place and never grows the file, so at + b.size() must not exceed its size. The
// file is taken by value, which leaves the caller's copy whole for the next case.
std::vector<uint8_t> with_bytes(std::vector<uint8_t> file, size_t at, std::vector<uint8_t> b) {
    std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// Without a whole "fmt " chunk nothing tells how to play the samples.
std::vector<FmtChunkCase> fmt_chunk_cases() {
    // The RIFF header takes 12 bytes, so the first chunk sits at byte 12. Behind a three-byte LIST
    // the next one is at 12 + 8 + 3 + 1 pad = 24. A chunk's third field is the size its header
    // claims when that differs from the bytes supplied: CutOffFmt claims 16 and holds five.
    return {
        {"CutOffFmt", write_riff_wave({{"fmt ", {1, 0, 1, 0, 0x22}, 16}}),
         "Its \"fmt \" chunk at byte 12 is shorter than 16 bytes."},
        {"NoFmt", write_riff_wave({{"data", kSamples, {}}}), "It has no \"fmt \" chunk."},
        {"ShortFmt", write_riff_wave({{"fmt ", {1, 0, 1, 0}, {}}, {"data", kSamples, {}}}),
         "Its \"fmt \" chunk at byte 12 is shorter than 16 bytes."},
        {"FifteenByteFmtAfterAList",
         write_riff_wave({{"LIST", {1, 2, 3}, {}},
                          {"fmt ", std::vector<uint8_t>(15, 1), {}},
                          {"data", kSamples, {}}}),
         "Its \"fmt \" chunk at byte 24 is shorter than 16 bytes."},
    };
}

struct CutOffCase {
    const char* name;
    std::vector<uint8_t> file;
    std::vector<uint8_t> samples;
};

// Appends the tail without touching the sizes already written in the file.
std::vector<uint8_t> cut_after(std::vector<uint8_t> file, std::vector<uint8_t> tail) {
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

// Files as other programs write them: the walk keeps what it found.
std::vector<CutOffCase> cut_off_cases() {
    auto seven = write_riff_wave({{"fmt ", fmt(), {}}, {"data", kSamples, 1000}});
    // Seven of the claimed 1000 bytes remain. Mono 16-bit frames take two bytes, so three frames,
    // or six bytes, are kept.
    seven.pop_back();
    // Sizes -1 and -2 are stored as 0xFFFFFFFF and 0xFFFFFFFE; taken as signed they would move the
    // walk backwards. A data chunk that claims too much gives what the file holds, but any other
    // chunk that does so ends the walk. In the last case the LIST claims 99 bytes and so swallows
    // the data chunk behind it, which leaves a silent sound.
    return {
        {"TagCutOffAfterTheSamples",
         cut_after(write_wav_file(1, 22050, 16, kSamples), {'i', 'd', '3', ' ', 100, 0, 0, 0, 9}),
         kSamples},
        {"TruncatedListAfterTheSamples",
         write_riff_wave({{"fmt ", fmt(), {}}, {"data", kSamples, {}}, {"LIST", {'I', 'N'}, 40}}),
         kSamples},
        {"ListWithASizeAboveTwoGigabytes",
         write_riff_wave({{"fmt ", fmt(), {}}, {"data", kSamples, {}}, {"LIST", {1, 2}, -2}}),
         kSamples},
        {"DataLongerThanTheFile", seven, {1, 2, 3, 4, 5, 6}},
        {"DataSizeAboveTwoGigabytes",
         write_riff_wave({{"fmt ", fmt(), {}}, {"data", kSamples, -1}}), kSamples},
        {"CutOffChunkBeforeTheData",
         write_riff_wave({{"fmt ", fmt(), {}}, {"LIST", {1, 2}, 99}, {"data", kSamples, {}}}),
         {}},
    };
}

class WavCutOff : public ::testing::TestWithParam<CutOffCase> {};

TEST_P(WavCutOff, EndsTheWalkKeepingWholeFrames) {
    const WavSound s = read_sound(GetParam().file);
    EXPECT_EQ(s.format, WavFormat::MONO16);
    EXPECT_EQ(s.freq, 22050);
    EXPECT_EQ(s.data, GetParam().samples);
}

INSTANTIATE_TEST_SUITE_P(All, WavCutOff, ::testing::ValuesIn(cut_off_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavReader, AFileThatIsNotRiffWaveIsRefused) {
    const auto good = write_wav_file(1, 22050, 16, kSamples);
    // An empty file, a wrong name at byte 0, a wrong form type at byte 8, and a file one byte
    // short of the 12-byte header all give the same message.
    for (const auto& file : {std::vector<uint8_t>{}, with_bytes(good, 0, {'R', 'I', 'F', 'X'}),
                             with_bytes(good, 8, {'A', 'V', 'I', ' '}),
                             std::vector<uint8_t>(good.begin(), good.begin() + 11)}) {
        const WavResult r = read_wav(file, "data\\sounds\\x.wav");
        EXPECT_FALSE(r.sound.has_value());
        EXPECT_EQ(r.refusal, (WavRefusal{"WAV File Error",
                                         "Couldn't load \"data\\sounds\\x.wav\". "
                                         "It is not a RIFF WAVE file."}));
    }
}

class WavFmtChunk : public ::testing::TestWithParam<FmtChunkCase> {};

TEST_P(WavFmtChunk, MissingOrShortIsRefusedWithAMessageNamingTheFile) {
    const WavResult r = read_wav(GetParam().file, "data\\sounds\\bad.wav");
    EXPECT_FALSE(r.sound.has_value());
    EXPECT_EQ(r.refusal, (WavRefusal{"WAV File Error",
                                     std::string("Couldn't load \"data\\sounds\\bad.wav\". ") +
                                         GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(All, WavFmtChunk, ::testing::ValuesIn(fmt_chunk_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<uint8_t> fmt_body;
    const char* reason;
};

// Builds a 40-byte body: 16 common bytes and a 24-byte extension, whose bytes from index 8 on are
// the sub-format GUID. The GUID starts with the real format tag; just its low byte is set here, so
// sub_tag must stay below 256. A size under 40 cuts the extension short.
std::vector<uint8_t> extensible(uint16_t sub_tag, size_t size = 40) {
    std::vector<uint8_t> ext = {22, 0, 16, 0, 4, 0, 0, 0, 0, 0};
    ext[8] = static_cast<uint8_t>(sub_tag);
    const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    ext.insert(ext.end(), tail, tail + 14);
    auto body = wav_fmt_body(0xFFFE, 1, 22050, 16, ext);
    body.resize(size);
    return body;
}

std::vector<RefusalCase> refusal_cases() {
    auto odd_guid = extensible(1);
    // Byte 39 is the last of the GUID. The tag in front still says PCM, so the case is refused
    // only if the rest of the GUID is compared as well.
    odd_guid[39] = 0;
    // An extensible format is judged by its inner tag, so the message names 2 and not 0xFFFE. The
    // rate 0x80000000 is one above the largest signed 32-bit value. Sixteen bits are fine for
    // integer samples, but not with tag 3, which is floating point.
    return {
        {"Adpcm", fmt(1, 22050, 4, 2), "Compressed sound (format tag 2) is not supported."},
        {"MuLaw", fmt(1, 8000, 8, 7), "Compressed sound (format tag 7) is not supported."},
        {"ExtensibleAdpcm", extensible(2), "Compressed sound (format tag 2) is not supported."},
        {"ExtensibleShort", extensible(1, 24), "Its format extension is incomplete."},
        {"ExtensibleOtherGuid", odd_guid, "Its sample format is not supported."},
        {"NoChannels", fmt(0, 22050, 16), "It has no channels."},
        {"ZeroRate", fmt(1, 0, 16), "Its sample rate is not valid."},
        {"HugeRate", fmt(1, 0x80000000u, 16), "Its sample rate is not valid."},
        {"ZeroBits", fmt(1, 22050, 0), "0-bit samples are not supported."},
        {"FortyBits", fmt(1, 22050, 40), "40-bit samples are not supported."},
        {"SixteenBitFloat", fmt(1, 22050, 16, 3), "16-bit samples are not supported."},
    };
}

class WavRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WavRefusals, LeaveTheSoundSilentWithAMessageNamingTheFile) {
    // The samples are good in every case, so the format body alone causes the refusal.
    const auto file = write_riff_wave({{"fmt ", GetParam().fmt_body, {}}, {"data", kSamples, {}}});
    const WavResult r = read_wav(file, "data\\sounds\\odd.wav");
    EXPECT_FALSE(r.sound.has_value());
    EXPECT_EQ(r.refusal, (WavRefusal{"WAV File Error", std::string("Couldn't load \"data\\sounds\\"
                                                                   "odd.wav\". ") +
                                                           GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(All, WavRefusals, ::testing::ValuesIn(refusal_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavReader, ExtensiblePcmIsRead) {
    const WavSound s =
        read_sound(write_riff_wave({{"fmt ", extensible(1), {}}, {"data", kSamples, {}}}));
    EXPECT_EQ(s.format, WavFormat::MONO16);
    EXPECT_EQ(s.data, kSamples);
}

TEST(WavReaderFile, MissingFileNamesTheShownPath) {
    try {
        // The first path is the one opened, the second the one shown to the user; the error must
        // carry the second.
        read_wav_file("/nonexistent/umo/x.wav", "data\\sounds\\x.wav");
        // Reached only if nothing was thrown; without it the test would pass in silence.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), file_open_error("data\\sounds\\x.wav").what());
    }
}

TEST(WavReaderFile, ReadsTheFileFromDisk) {
    const test::TempDir dir;
    const auto path = dir.write("a.wav", write_wav_file(1, 22050, 16, kSamples));
    const WavResult r = read_wav_file(path, "a.wav");
    // ASSERT stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(r.sound);
    EXPECT_EQ(r.sound->data, kSamples);
}

}  // namespace
}  // namespace umo
