/*
 * Records a short walk through the demo, has the timedemo tool replay it with --check, and judges
 * each run by its exit status and message. The record holds a checkpoint of the world every 30
 * frames, and the replay has to reach the same places. Each mismatch is made on purpose, by
 * altering either a checkpoint in the record or the level it is replayed in. The helpers pass the
 * record on as a file path or as plain text, so a record must be completely written before it is
 * read, edited or replayed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/checkpoint.h"
#include "app/form2.h"
#include "platform/fake_platform.h"
#include "platform/recording_platform.h"
#include "support/gl_test_context.h"
#include "tools/level_tools.h"
#include "tools/tool_fixture.h"

namespace umo {

namespace {

namespace fs = std::filesystem;
using test::demo_game_dir;
using test::run_tool;
using test::scratch_dir;

// Walks the demo on the fake platform for 150 frames (forward, then running,
// turning and stepping right), writing a checkpoint every 30 frames.
void record_walk_with_checkpoints(const std::string& record) {
    test::GlTestContext gl(200, 150);
    FakePlatform fake(200, 150);
    RecordingPlatform recorder(fake, record, 99);
    TForm2 form(recorder, demo_game_dir());
    // The world's random numbers start from the seed handed to the recorder, before FormCreate can
    // draw any; a replay can repeat the run only from the same seed.
    form.world().random = Random(recorder.seed());
    // The callback holds form by reference, so frames may run only while form is alive.
    recorder.record_checkpoints(30, [&form] { return checkpoint_of(form.world()); });
    form.FormCreate();
    fake.move_mouse(100, 75);
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 5) fake.press(Key::W);
        if (frame == 40) fake.press(Key::Shift);
        // x goes from 6 at frame 50 to 101 at frame 69, five pixels a frame; y stays at the middle
        // of the 150-pixel height.
        if (frame >= 50 && frame < 70) fake.move_mouse(1 + 5 * (frame - 49), 75);
        if (frame == 90) fake.press(Key::D);
        // Steps of 17 and 16 ms in turn. Keys, mouse and clock are set before run_frames, so this
        // frame already sees them.
        fake.advance(frame % 2 ? 16 : 17);
        fake.run_frames(1);
    }
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // tool opens the file.
    std::ofstream(path) << text;
}

// The record with the n-th checkpoint line's x moved by one unit.
std::string with_checkpoint_moved(const std::string& text, int n) {
    // n counts from 1. "check 3.5 1 2" becomes "check 4.500000 1 2": rest keeps its leading space
    // and the other values stay as written. With fewer than n checkpoints the text comes back
    // unchanged.
    std::istringstream in(text);
    std::string line, out;
    int seen = 0;
    while (std::getline(in, line)) {
        if (line.starts_with("check ") && ++seen == n) {
            std::istringstream words(line.substr(6));
            double x = 0;
            words >> x;
            std::string rest;
            std::getline(words, rest);
            line = "check " + std::to_string(x + 1) + rest;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

TEST(TimedemoCheck, AReplayHoldsToItsCheckpointsAndFailsAtTheFirstItLeaves) {
    const std::string record = scratch_dir() + "/checked.rec";
    record_walk_with_checkpoints(record);
    const std::string text = read_text(record);

    const test::ToolRun held =
        run_tool({"timedemo", demo_game_dir(), "--input", record, "--check"});
    EXPECT_EQ(held.status, 0) << held.err;
    // 150 frames with one checkpoint every 30 make five.
    EXPECT_NE(held.out.find("checks    5 checkpoints held\n"), std::string::npos) << held.out;

    // A record whose third checkpoint is elsewhere: the replay holds to the
    // first two and is stopped at frame 90.
    const std::string moved = scratch_dir() + "/moved.rec";
    write_text(moved, with_checkpoint_moved(text, 3));
    const test::ToolRun left = run_tool({"timedemo", demo_game_dir(), "--input", moved, "--check"});
    EXPECT_EQ(left.status, 1);
    EXPECT_NE(left.err.find(moved + ": frame 90: the replay is at "), std::string::npos)
        << left.err;
    EXPECT_NE(left.err.find(", the record was at "), std::string::npos) << left.err;
    // Without --check the same record replays as before.
    EXPECT_EQ(run_tool({"timedemo", demo_game_dir(), "--input", moved}).status, 0);
}

TEST(TimedemoCheck, AnEditedLevelIsCaughtAtTheFirstCheckpoint) {
    const std::string record = scratch_dir() + "/edit.rec";
    record_walk_with_checkpoints(record);
    // The player's start two units further along x: the walk is off from
    // the first frame.
    const fs::path level = fs::path(scratch_dir()) / "moved-start";
    // The edit goes into a copy, since the other tests share the demo directory. The copy throws
    // if its files already exist.
    fs::copy(demo_game_dir(), level, fs::copy_options::recursive);
    tooltest::edit_level(level, [](GameFile& g) { g.objekte[0]->pos[0] += 2; });
    const test::ToolRun r = run_tool({"timedemo", level.string(), "--input", record, "--check"});
    EXPECT_EQ(r.status, 1);
    // Though the walk is off at once, positions are compared only at checkpoints, and the first is
    // at frame 30.
    EXPECT_NE(r.err.find(": frame 30: the replay is at "), std::string::npos) << r.err;
}

// A wrong command line exits with 2, a record that cannot be checked with 1.
TEST(TimedemoCheck, CheckNeedsARecordWithCheckpoints) {
    const test::ToolRun alone = run_tool({"timedemo", demo_game_dir(), "--check"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("--check needs --input"), std::string::npos) << alone.err;

    const std::string plain = scratch_dir() + "/plain.rec";
    write_text(plain, "umo-input 1\nseed 1\nscreen 160 120\nframe 1000\nframe 1017\n");
    const test::ToolRun none = run_tool({"timedemo", demo_game_dir(), "--input", plain, "--check"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find(plain + ": the record holds no checkpoints"), std::string::npos)
        << none.err;
}

}  // namespace umo
