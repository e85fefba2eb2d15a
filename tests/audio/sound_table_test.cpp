/*
 * Feeds small generated WAV files to a SoundTable and checks what reaches OpenAL, both by querying
 * its objects and by measuring rendered output. In the SoundTest fixture, bytes are written to a
 * temporary file, loaded into a TALSound record, played, and rendered on request by a loopback
 * device, so the sound advances by a known number of frames. Changing a field of the record has no
 * effect on the source until update hands it over, so tests change, update, then play. The last
 * tests run without the loopback: on a silent device, where loading still checks files, and on
 * whatever init_audio opens.
 */
#include "audio/sound_table.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/audio_device.h"
#include "audio_fixtures.h"
#include "core/error.h"
#include "platform/fake_platform.h"
#include "writers/wav_writer.h"

namespace umo {
namespace {

// Twice the 22050 Hz of the test tone, so one sample of the tone becomes two output frames.
constexpr int32_t kRate = 44100;
// The tone fills about 11024 output frames, so rendering kRate frames runs well past its end.
constexpr size_t kSoundFrames = 5512;  // a quarter second at 22050 Hz

struct Rendered {
    float peak = 0;
    int32_t audible_frames = 0;  // frames up to and including the last audible one
};

// The output is interleaved stereo, so index i belongs to frame i / 2: a last audible sample at
// index 7 is the right channel of frame 3 and gives a length of 4. Values up to 1e-4 count as
// silence, and quiet stretches before the last audible sample do not shorten the length.
Rendered measure(const std::vector<float>& out) {
    Rendered r;
    for (size_t i = 0; i < out.size(); ++i) {
        const float a = std::fabs(out[i]);
        r.peak = std::max(r.peak, a);
        if (a > 1e-4f) r.audible_frames = static_cast<int32_t>(i / 2 + 1);
    }
    return r;
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : device(open_loopback_audio(platform, kRate)) {}

    SoundTable& sounds() { return device->sounds(); }
    // v starts at 0, so a query that OpenAL rejects reads as 0 or AL_FALSE.
    ALint source_int(const TALSound& s, ALenum what) {
        ALint v = 0;
        alGetSourcei(sounds().source(s), what, &v);
        return v;
    }
    // ort is the path kept in the record and quoted in messages; the bytes are read from s.wav in
    // the temporary directory, so the two need not match.
    std::unique_ptr<TALSound> load(const std::vector<uint8_t>& file, const std::string& ort) {
        return sounds().load(ort, dir.write("s.wav", file));
    }
    // The amplitude of 16000 is a little under half of full scale, which leaves room below
    // clipping.
    std::unique_ptr<TALSound> tone() {
        return load(
            write_wav_file(1, 22050, 16, pcm16_bytes(test::square_wave(kSoundFrames, 16000))),
            "data\\sounds\\tone.wav");
    }
    // Plays from the start and renders a second.
    Rendered play_and_render(TALSound& s) {
        sounds().play(s);
        return measure(device->render(kRate));
    }

    // Declared before device because members are built in this order and the constructor passes
    // platform to open_loopback_audio; it is also destroyed after the device.
    FakePlatform platform;
    test::TempDir dir;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(SoundTest, MonoSixteenBitFileGivesThatBufferFormatAndRate) {
    const auto s = tone();
    ALint freq = 0, bits = 0, channels = 0, size = 0;
    alGetBufferi(sounds().buffer(*s), AL_FREQUENCY, &freq);
    alGetBufferi(sounds().buffer(*s), AL_BITS, &bits);
    alGetBufferi(sounds().buffer(*s), AL_CHANNELS, &channels);
    // AL_SIZE is in bytes: 5512 mono samples of two bytes each make 11024.
    alGetBufferi(sounds().buffer(*s), AL_SIZE, &size);
    EXPECT_EQ(freq, 22050);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(size, static_cast<ALint>(kSoundFrames * 2));
}

TEST_F(SoundTest, CreationSetsTheSourceDefaults) {
    const auto s = tone();
    EXPECT_EQ(s->ort, "data\\sounds\\tone.wav");
    EXPECT_EQ(s->gain, 1.0);
    EXPECT_EQ(s->speed, 1.0);
    EXPECT_EQ(s->loops, 0);
    EXPECT_EQ(source_int(*s, AL_BUFFER), static_cast<ALint>(sounds().buffer(*s)));
    EXPECT_EQ(source_int(*s, AL_LOOPING), AL_FALSE);
    // AL_INITIAL means the source has never been played, so loading alone starts nothing.
    EXPECT_EQ(source_int(*s, AL_SOURCE_STATE), AL_INITIAL);
}

TEST_F(SoundTest, HalfGainGivesHalfThePeak) {
    const auto s = tone();
    sounds().update(*s);
    const float full = play_and_render(*s).peak;
    s->gain = 0.5;
    sounds().update(*s);
    const float half = play_and_render(*s).peak;
    // Guards the division below: a silent first run would make the ratio meaningless.
    ASSERT_GT(full, 0.1f);
    EXPECT_NEAR(half / full, 0.5, 0.01);
}

TEST_F(SoundTest, DoublePitchGivesHalfTheLength) {
    const auto s = tone();
    sounds().update(*s);
    const int32_t normal = play_and_render(*s).audible_frames;
    s->speed = 2.0;
    sounds().update(*s);
    const int32_t fast = play_and_render(*s).audible_frames;
    // The 5512 samples last 11024 output frames; the 64 frames of tolerance allow for resampling
    // at the end. At double speed about 5512 frames remain.
    EXPECT_NEAR(normal, 2 * kSoundFrames, 64);
    EXPECT_NEAR(static_cast<double>(fast) / normal, 0.5, 0.01);
}

TEST_F(SoundTest, PlayOnAPlayingSourceRestartsIt) {
    const auto s = tone();
    sounds().play(*s);
    // 6000 output frames use up about 3000 of the 5512 samples, so the source is well into the
    // sound but still playing when play is called again.
    device->render(6000);
    ASSERT_EQ(source_int(*s, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_GT(source_int(*s, AL_SAMPLE_OFFSET), 2000);
    sounds().play(*s);
    // Read before the next render, which would move the offset on.
    EXPECT_EQ(source_int(*s, AL_SAMPLE_OFFSET), 0);
    // The whole sound follows the restart, not just what was left of it.
    EXPECT_NEAR(measure(device->render(kRate)).audible_frames, 2 * kSoundFrames, 64);
}

TEST_F(SoundTest, StopEndsPlaying) {
    const auto s = tone();
    sounds().play(*s);
    // Only about 500 samples in, so the silence after stop cannot come from the sound having ended
    // by itself.
    device->render(1000);
    sounds().stop(*s);
    EXPECT_EQ(source_int(*s, AL_SOURCE_STATE), AL_STOPPED);
    EXPECT_EQ(measure(device->render(4000)).audible_frames, 0);
}

TEST_F(SoundTest, LoopsTakesEffectOnlyAfterUpdate) {
    const auto s = tone();
    s->loops = 1;
    play_and_render(*s);
    EXPECT_EQ(source_int(*s, AL_LOOPING), AL_FALSE);
    EXPECT_EQ(source_int(*s, AL_SOURCE_STATE), AL_STOPPED);

    sounds().update(*s);
    EXPECT_EQ(source_int(*s, AL_LOOPING), AL_TRUE);
    // The tone alone would end near frame 11024; only a looping source is still audible in the
    // last frame of the second.
    EXPECT_EQ(play_and_render(*s).audible_frames, kRate);
    EXPECT_EQ(source_int(*s, AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(SoundTest, UpdateHandsPositionsAndTheListenerToTheLibrary) {
    const auto s = tone();
    s->sourcepos = {1, 2, 3};
    s->sourcevel = {0.5f, 0, 0};
    s->listenerpos = {4, 5, 6};
    sounds().update(*s);
    ALfloat v[6] = {};
    alGetSourcefv(sounds().source(*s), AL_POSITION, v);
    EXPECT_EQ(std::vector<float>(v, v + 3), std::vector<float>({1, 2, 3}));
    alGetSourcefv(sounds().source(*s), AL_VELOCITY, v);
    EXPECT_EQ(std::vector<float>(v, v + 3), std::vector<float>({0.5f, 0, 0}));
    // OpenAL has one listener per context, so this value belongs to no source, although it is set
    // from a sound's record.
    alGetListenerfv(AL_POSITION, v);
    EXPECT_EQ(std::vector<float>(v, v + 3), std::vector<float>({4, 5, 6}));
}

struct OrientationCase {
    const char* name;
    std::array<float, 3> forward;
    std::array<float, 6> expected;
};

class ListenerOrientation : public SoundTest,
                            public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(ListenerOrientation, ForwardIsTheRecordsVectorWithAnUpright) {
    const auto s = tone();
    // update passes listenervel on as the facing half of AL_ORIENTATION, not as a velocity.
    s->listenervel = GetParam().forward;
    sounds().update(*s);
    std::array<float, 6> v{};
    alGetListenerfv(AL_ORIENTATION, v.data());
    EXPECT_EQ(v, GetParam().expected);
}

// The expected six floats are the facing followed by the up vector. Looking straight down, the
// usual up of (0, 1, 0) would be parallel to the facing, so (0, 0, -1) takes its place.
INSTANTIATE_TEST_SUITE_P(
    All, ListenerOrientation,
    ::testing::Values(OrientationCase{"AlongX", {1, 0, 0}, {1, 0, 0, 0, 1, 0}},
                      OrientationCase{"Zero", {0, 0, 0}, {0, 0, -1, 0, 1, 0}},  // default facing
                      OrientationCase{"Down", {0, -1, 0}, {0, -1, 0, 0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, ReleaseDeletesSourceAndBuffer) {
    auto s = tone();
    // The names are taken first because release clears the record's id, after which source() gives
    // 0.
    const ALuint source = sounds().source(*s), buffer = sounds().buffer(*s);
    // Released while playing: OpenAL refuses to delete a buffer still attached to a source, so the
    // source has to let go of it first.
    sounds().play(*s);
    sounds().release(*s);
    EXPECT_FALSE(alIsSource(source));
    EXPECT_FALSE(alIsBuffer(buffer));
}

TEST_F(SoundTest, AReleasedEntryIsReusedAndTheOthersKeepTheirs) {
    const auto first = tone();
    const auto second = tone();
    const ALuint second_source = sounds().source(*second);
    sounds().release(*first);
    EXPECT_EQ(first->id, SoundId::none);
    EXPECT_EQ(sounds().source(*first), 0u);
    EXPECT_EQ(play_and_render(*first).audible_frames, 0);

    const auto third = tone();
    EXPECT_NE(third->id, second->id);
    EXPECT_EQ(sounds().source(*second), second_source);
    EXPECT_NE(sounds().source(*third), second_source);
    EXPECT_GT(play_and_render(*third).audible_frames, 0);
    // If third shared an entry with second, starting one would disturb the other; second is heard
    // while third stays stopped.
    sounds().stop(*third);
    EXPECT_GT(play_and_render(*second).audible_frames, 0);
    EXPECT_EQ(source_int(*third, AL_SOURCE_STATE), AL_STOPPED);
}

// With several entries released, each new sound takes one of its own.
TEST_F(SoundTest, SeveralReleasedEntriesAreEachReusedOnce) {
    std::vector<std::unique_ptr<TALSound>> s;
    s.reserve(7);
    for (int i = 0; i < 4; ++i) s.push_back(tone());
    sounds().release(*s[1]);
    sounds().release(*s[2]);
    // Two of the three can take the freed entries; the third finds none left and needs a new one.
    for (int i = 0; i < 3; ++i) s.push_back(tone());
    std::vector<ALuint> sources;
    sources.reserve(5);
    for (const size_t k : {size_t{0}, size_t{3}, size_t{4}, size_t{5}, size_t{6}}) {
        ASSERT_NE(s[k]->id, SoundId::none) << k;
        const ALuint source = sounds().source(*s[k]);
        EXPECT_TRUE(alIsSource(source)) << k;
        for (const ALuint other : sources) EXPECT_NE(source, other) << k;
        sources.push_back(source);
    }
}

TEST_F(SoundTest, CompressedFileShowsABoxAndStaysSilent) {
    const auto file = write_riff_wave({{"fmt ", wav_fmt_body(2, 1, 22050, 4), {}},
                                       {"data", std::vector<uint8_t>(400, 0x77), {}}});
    const auto s = load(file, "data\\sounds\\adpcm.wav");
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].caption, "WAV File Error");
    EXPECT_EQ(platform.message_boxes[0].text,
              "Couldn't load \"data\\sounds\\adpcm.wav\". Compressed sound (format tag 2) is not "
              "supported.");
    EXPECT_EQ(measure(device->render(4000)).audible_frames, 0);
    // A refused file still yields a record, and update and play must accept it without a buffer to
    // play.
    sounds().update(*s);
    EXPECT_EQ(play_and_render(*s).audible_frames, 0);
}

TEST_F(SoundTest, AFileThatIsNoWaveShowsABoxAndLoadingGoesOn) {
    // The RIFF tag is right but the form type is "AVI ", so checking the first four bytes alone
    // would not be enough.
    const std::vector<uint8_t> avi = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '};
    const auto s = load(avi, "data\\sounds\\film.wav");
    const auto after = tone();
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].caption, "WAV File Error");
    EXPECT_EQ(platform.message_boxes[0].text,
              "Couldn't load \"data\\sounds\\film.wav\". It is not a RIFF WAVE file.");
    EXPECT_EQ(play_and_render(*s).audible_frames, 0);
    EXPECT_GT(play_and_render(*after).audible_frames, 0);
}

TEST_F(SoundTest, FileWithoutDataIsSilentWithoutABox) {
    const auto s = load(write_riff_wave({{"fmt ", wav_fmt_body(1, 1, 22050, 16), {}}}),
                        "data\\sounds\\empty.wav");
    EXPECT_TRUE(platform.message_boxes.empty());
    EXPECT_EQ(play_and_render(*s).audible_frames, 0);
}

TEST_F(SoundTest, DeepSamplesPlayConverted) {
    std::vector<uint8_t> samples;
    for (int16_t v : test::square_wave(kSoundFrames, 16000)) {
        const auto u = static_cast<uint16_t>(v);
        // Each 24-bit sample is the 16-bit one with a zero byte below it, lowest byte first: 16000
        // is 0x3E80 and becomes 00 80 3E. Dropping the low byte gives back the exact value, so the
        // peaks can be compared for equality.
        samples.insert(samples.end(),
                       {0, static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)});
    }
    const auto s = load(write_wav_file(1, 22050, 24, samples), "data\\sounds\\deep.wav");
    ALint bits = 0;
    alGetBufferi(sounds().buffer(*s), AL_BITS, &bits);
    EXPECT_EQ(bits, 16);
    const auto reference = tone();
    EXPECT_EQ(play_and_render(*s).peak, play_and_render(*reference).peak);
}

TEST_F(SoundTest, MissingFileFailsNamingTheStoredPath) {
    try {
        sounds().load("data\\sounds\\gone.wav", "/nonexistent/umo/gone.wav");
        FAIL() << "no error";
    } catch (const Error& e) {
        // The message must carry the stored path, not the path that was opened.
        EXPECT_STREQ(e.what(), file_open_error("data\\sounds\\gone.wav").what());
    }
}

TEST_F(SoundTest, APathNamingAFolderFailsLikeAMissingFile) {
    const test::TempDir dir;
    // On POSIX systems a folder can be opened for reading and only the read fails, so a successful
    // open does not prove there is a file.
    const std::string folder = std::filesystem::path(dir.write("x.wav", {})).parent_path();
    try {
        sounds().load("data\\sounds", folder);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), file_open_error("data\\sounds").what());
    }
}

TEST(SilentDevice, SoundsLoadAndTheirOperationsDoNothing) {
    FakePlatform platform;
    test::TempDir dir;
    const auto device = silent_audio(platform);
    EXPECT_TRUE(device->silent());
    SoundTable& sounds = device->sounds();
    const auto s = sounds.load(
        "tone.wav", dir.write("t.wav", write_wav_file(1, 22050, 16, pcm16_bytes({1, 2, 3}))));
    // 0 is never the name of a real buffer or source, so it stands for having none.
    EXPECT_EQ(sounds.buffer(*s), 0u);
    EXPECT_EQ(sounds.source(*s), 0u);
    s->loops = 1;
    sounds.update(*s);
    sounds.play(*s);
    sounds.stop(*s);
    EXPECT_THROW(device->render(10), Error);
}

TEST(SilentDevice, FilesAreStillChecked) {
    FakePlatform platform;
    test::TempDir dir;
    const auto device = silent_audio(platform);
    SoundTable& sounds = device->sounds();
    EXPECT_THROW(sounds.load("a.wav", (dir.path() / "missing.wav").string()), Error);
    const auto no_fmt = write_riff_wave({{"data", {1, 2}, {}}});
    const auto without_format = sounds.load("a.wav", dir.write("a.wav", no_fmt));
    const auto mulaw = write_riff_wave({{"fmt ", wav_fmt_body(7, 1, 8000, 8), {}}});
    const auto refused = sounds.load("b.wav", dir.write("b.wav", mulaw));
    // The missing file throws without a box; the file without a format and the one with format tag
    // 7 each show a box and still return a record.
    ASSERT_EQ(platform.message_boxes.size(), 2u);
    EXPECT_EQ(platform.message_boxes[0].caption, "WAV File Error");
    EXPECT_EQ(platform.message_boxes[1].caption, "WAV File Error");
}

TEST(InitAudio, OpensTheDefaultDeviceOrRunsSilent) {
    // Under the null driver a device opens; on a machine without any, the
    // device is silent. Either way sounds work.
    FakePlatform platform;
    test::TempDir dir;
    const auto device = init_audio(platform);
    ASSERT_NE(device, nullptr);
    SoundTable& sounds = device->sounds();
    const auto s = sounds.load(
        "t.wav", dir.write("t.wav", write_wav_file(1, 22050, 16, pcm16_bytes({1, 2, 3}))));
    sounds.update(*s);
    sounds.play(*s);
    sounds.stop(*s);
    // Holds on either kind of machine: a source exists exactly when the device is not silent.
    EXPECT_EQ(device->silent(), sounds.source(*s) == 0);
    EXPECT_TRUE(platform.message_boxes.empty());
}

}  // namespace
}  // namespace umo
