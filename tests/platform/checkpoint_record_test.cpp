/*
 * Checks the checkpoints of an input record from writing to replay. A small frame counter stands
 * in for the game: it runs on a recording platform, its state is sampled at an interval into a
 * file, and the file is read back and compared. The same counter then runs on a replaying platform
 * to show that checkpoints leave the input alone. The parser is also fed text directly, for its
 * error messages and for the frame a checkpoint belongs to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fake_platform.h"
#include "platform/input_record.h"
#include "platform/recording_platform.h"
#include "platform/replay_platform.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace umo {

namespace {

using test::error_of;

// A program whose frames count, and whose "position" moves by a third of a
// unit a frame, so that its checkpoints tell frames apart and need every digit.
struct Counter {
    explicit Counter(Platform& p) {
        // The handler captures this, so a Counter must stay where it is while its platform runs
        // frames.
        p.set_idle_handler([this](bool& done) {
            ++frames;
            done = false;
        });
    }
    Checkpoint now() const {
        Checkpoint c;
        c.x = frames / 3.0;
        c.y = -frames;
        c.z = 1e-9 * frames;
        c.life = 100 - frames;
        c.ammo = 60 + frames;
        return c;
    }
    int32_t frames = 0;
};

}  // namespace

TEST(CheckpointRecord, EveryNthFrameIsWrittenAndReadsBackExactly) {
    const test::TempDir dir("umo-checkpoints");
    const std::string path = dir.file("walk.rec");
    {
        FakePlatform fake(64, 48);
        RecordingPlatform recorder(fake, path, 7);
        Counter counter(recorder);
        recorder.record_checkpoints(3, [&counter] { return counter.now(); });
        // With an interval of 3, seven frames give checkpoints at 3 and 6 and none at 7.
        fake.run_frames(7);
    }
    const InputRecord r = read_input_record(path);
    EXPECT_EQ(r.frames(), 7);
    ASSERT_EQ(r.checkpoints.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Checkpoint& c = r.checkpoints[i];
        const int32_t frame = 3 * static_cast<int32_t>(i + 1);
        EXPECT_EQ(c.frame, frame);
        // The doubles are compared exactly, so a value such as 1e-9 * 3 must come through the text
        // without losing a bit.
        EXPECT_EQ(c.x, frame / 3.0);
        EXPECT_EQ(c.y, -frame);
        EXPECT_EQ(c.z, 1e-9 * frame);
        EXPECT_EQ(c.life, 100 - frame);
        EXPECT_EQ(c.ammo, 60 + frame);
    }

    // The input of a record with checkpoints replays as without them.
    FakePlatform other(64, 48);
    ReplayPlatform replay(other, r, 0);
    Counter again(replay);
    while (replay.run_frame()) {
        if (replay.input_ended()) break;
    }
    EXPECT_EQ(again.frames, 7);
}

TEST(CheckpointRecord, WithoutAnIntervalNoneIsWritten) {
    const test::TempDir dir("umo-checkpoints");
    const std::string path = dir.file("plain.rec");
    {
        FakePlatform fake(64, 48);
        RecordingPlatform recorder(fake, path, 7);
        Counter counter(recorder);
        // An interval of 0 writes none, even though a function to sample is given.
        recorder.record_checkpoints(0, [&counter] { return counter.now(); });
        fake.run_frames(4);
    }
    EXPECT_TRUE(read_input_record(path).checkpoints.empty());
}

TEST(CheckpointRecord, AFaultyCheckpointIsRefusedWithItsLine) {
    // The head fills three lines, so the first line a case adds is reported as r:4 and the second
    // as r:5.
    const std::string head = "umo-input 1\nseed 3\nscreen 64 48\n";
    const struct {
        std::string text, error;
    } cases[] = {
        {head + "check 1 2 3 100 60\n", "r:4: a checkpoint before the first frame"},
        {head + "frame 10\ncheck 1 2 100 60\n", "r:5: expected the ammunition"},
        {head + "frame 10\ncheck 1 x 3 100 60\n", "r:5: expected the player's y, found \"x\""},
        {head + "frame 10\ncheck 1 2 3 100 60 7\n", "r:5: unexpected \"7\" at the end of the line"},
        {head + "frame 10\ncheck nan 2 3 100 60\n", "r:5: the player's position must be finite"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of([&] { parse_input_record(c.text, "r"); }), c.error) << c.text;
    }
    // A checkpoint belongs to the frame line before it, counted from 1: two frame lines make it
    // frame 2, whatever numbers they carry.
    const InputRecord r =
        parse_input_record(head + "frame 10\nframe 20\ncheck 0.5 1 -2 99 12\n", "r");
    ASSERT_EQ(r.checkpoints.size(), 1u);
    EXPECT_EQ(r.checkpoints[0].frame, 2);
    EXPECT_EQ(input_checkpoint_line(r.checkpoints[0]), "check 0.5 1 -2 99 12");
}

}  // namespace umo
