#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "core/error.h"
#include "platform/fake_platform.h"
#include "platform/input_record.h"
#include "platform/recording_platform.h"
#include "platform/replay_platform.h"
#include "support/error_of.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace umo {

namespace {

using test::error_of;

std::string temp_record(const std::string& name) {
    static const test::TempDir dir("umo-input");
    return dir.file(name);
}

// A small program over a platform: it reads the clock at start-up, turns a
// mouse move into a cursor jump as mouse look does (ignoring moves before it
// runs), and in each frame reads the clock and keys twice around a pause (in
// which the user acts). It writes down everything it saw.
class Toy {
  public:
    explicit Toy(Platform& p) : p_(p) {
        p_.set_mouse_move_handler([this] { mouse_move(); });
    }
    void start() {
        log += "start " + std::to_string(p_.ticks());
        p_.wait_with_messages(10);
        log += " " + std::to_string(p_.ticks()) + "\n";
        running_ = true;
        p_.set_idle_handler([this](bool& done) { frame(done); });
    }
    std::function<void()> pause;
    std::string log;

  private:
    void mouse_move() {
        if (!running_) return;
        const CursorPos a = p_.cursor_pos();
        if (a.x > 50) p_.set_cursor_pos(a.x - 40, a.y);
        const CursorPos b = p_.cursor_pos();
        log += "mouse " + std::to_string(a.x) + "," + std::to_string(a.y) + " then " +
               std::to_string(b.x) + "," + std::to_string(b.y) + "\n";
    }
    std::string keys() const {
        std::string k;
        for (Key key : {Key::W, Key::D, Key::Shift, Key::MouseLeft})
            k += p_.key_down(key) ? "1" : "0";
        return k;
    }
    void frame(bool& done) {
        const std::string before = std::to_string(p_.ticks()) + " " + keys();
        if (pause) pause();
        log += "frame " + before + " / " + std::to_string(p_.ticks()) + " " + keys() + "\n";
        done = false;
    }

    Platform& p_;
    bool running_ = false;
};

}  // namespace

TEST(InputRecord, AReplayShowsTheProgramWhatTheRecordedRunSaw) {
    const std::string path = temp_record("toy.rec");
    std::string recorded;
    {
        FakePlatform fake(320, 200);
        fake.set_ticks(0xFFFFFFF0u);  // wraps on the way
        RecordingPlatform recorder(fake, path, 31337);
        Toy toy(recorder);
        fake.move_mouse(90, 9);  // during start-up: not part of the run
        fake.on_wait = [&] { fake.advance(7); };
        toy.start();
        fake.advance(3);
        // The user acts in the middle of frames; the frame sees it only
        // in the next.
        int frame = 0;
        toy.pause = [&] {
            fake.advance(5);
            if (frame == 0) fake.press(Key::W);
            if (frame == 1) fake.press(Key::MouseLeft);
            ++frame;
        };
        fake.advance(16);
        fake.run_frames(1);
        fake.move_mouse(70, 12);
        fake.move_mouse(30, 14);
        fake.advance(17);
        fake.run_frames(1);
        fake.release(Key::W);
        fake.press(Key::D);
        fake.advance(16);
        fake.run_frames(1);
        recorded = toy.log;
    }
    const InputRecord record = read_input_record(path);
    std::filesystem::remove(path);
    EXPECT_EQ(record.seed, 31337u);
    EXPECT_EQ(record.width, 320);
    EXPECT_EQ(record.height, 200);
    EXPECT_EQ(record.frames(), 3);

    FakePlatform other(320, 200);
    other.press(Key::Shift);  // the replay's own keyboard is not looked at
    ReplayPlatform replay(other, record, 77);
    Toy toy(replay);
    toy.start();
    while (!replay.input_ended()) ASSERT_TRUE(replay.run_frame());
    EXPECT_EQ(toy.log, recorded);
    // Keys as each frame began, the clock still within a frame, the cursor
    // where the handler put it.
    EXPECT_EQ(recorded,
              "start 4294967280 4294967287\n"
              "frame 10 0000 / 10 0000\n"
              "mouse 70,12 then 30,12\n"
              "mouse 30,14 then 30,14\n"
              "frame 32 1000 / 32 1000\n"
              "frame 53 0101 / 53 0101\n");

    // Past the record: nothing held and 1000/60 ms a frame.
    toy.log.clear();
    ASSERT_TRUE(replay.run_frame());
    ASSERT_TRUE(replay.run_frame());
    EXPECT_EQ(toy.log, "frame 69 0000 / 69 0000\nframe 86 0000 / 86 0000\n");
}

TEST(InputRecord, ScriptLettersReplayByTheKeyThatPrintedThem) {
    // On this layout the key in Q's place prints A and the one in A's place Q.
    const std::string path = temp_record("letters.rec");
    {
        FakePlatform fake(64, 48);
        fake.set_printed_letter(Key::Q, Key::A);
        fake.set_printed_letter(Key::A, Key::Q);
        RecordingPlatform recorder(fake, path, 1);
        recorder.set_idle_handler([](bool& done) { done = false; });
        fake.press(Key::Q);
        fake.press(Key::Shift);
        fake.run_frames(1);
    }
    const InputRecord record = read_input_record(path);
    std::filesystem::remove(path);
    ASSERT_EQ(record.frames(), 1);
    EXPECT_EQ(input_event_line(record.events.back()), "frame 100000 Q Shift printed:A");

    FakePlatform other(64, 48);
    ReplayPlatform replay(other, record, 77);
    std::string seen;
    replay.set_idle_handler([&](bool& done) {
        for (Key k : {Key::Q, Key::A, Key::Shift}) {
            seen += std::string(replay.key_down(k) ? "1" : "0") +
                    (replay.letter_key_down(k) ? "1" : "0");
        }
        done = false;
    });
    ASSERT_TRUE(replay.run_frame());
    // Q held by its place, A by its letter; Shift the same either way.
    EXPECT_EQ(seen,
              "10"
              "01"
              "11");
}

TEST(InputRecord, WithoutARecordNobodyActsAndTheClockStepsBySixtiethsOfASecond) {
    FakePlatform fake(64, 48);
    fake.press(Key::W);
    ReplayPlatform replay(fake, {}, 1000);
    std::vector<uint32_t> ticks;
    bool w = false;
    replay.set_idle_handler([&](bool&) {
        ticks.push_back(replay.ticks());
        w = w || replay.key_down(Key::W);
    });
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(replay.run_frame());
    EXPECT_EQ(ticks, (std::vector<uint32_t>{1016, 1033, 1050, 1066, 1083, 1100}));
    EXPECT_FALSE(w);
    EXPECT_TRUE(replay.input_ended());

    replay.set_cursor_pos(5, -3);
    EXPECT_EQ(replay.cursor_pos().x, 5);
    EXPECT_EQ(replay.cursor_pos().y, -3);
    EXPECT_TRUE(fake.cursor_moves.empty());

    replay.message_box("Vrask", "kept");
    ASSERT_EQ(replay.message_boxes.size(), 1u);
    EXPECT_EQ(replay.message_boxes[0].text, "kept");
    EXPECT_TRUE(fake.message_boxes.empty());

    // Another thread's call runs on this one between frames.
    bool ran = false;
    std::thread worker([&] { EXPECT_TRUE(replay.run_on_main_thread([&] { ran = true; })); });
    while (replay.run_pending_calls() == 0) std::this_thread::yield();
    worker.join();
    EXPECT_TRUE(ran);

    replay.close_window();
    EXPECT_TRUE(replay.terminating());
    EXPECT_TRUE(fake.terminating());
    EXPECT_FALSE(replay.run_frame());
    EXPECT_EQ(ticks.size(), 6u);
}

TEST(InputRecord, LinesReadBackAsWritten) {
    InputEvent frame;
    frame.tick = 4294967295u;
    frame.keys.set(static_cast<size_t>(Key::A));
    frame.keys.set(static_cast<size_t>(Key::Z));
    frame.keys.set(static_cast<size_t>(Key::Ctrl));
    frame.keys.set(static_cast<size_t>(Key::MouseRight));
    frame.letters.set(static_cast<size_t>(Key::B));
    InputEvent mouse;
    mouse.kind = InputEvent::Kind::mouse;
    mouse.cursor = {-12, 2000};
    InputEvent clock;
    clock.kind = InputEvent::Kind::clock;
    clock.tick = 9;
    EXPECT_EQ(input_event_line(frame), "frame 4294967295 A Z Ctrl MouseRight printed:B");
    EXPECT_EQ(input_event_line(mouse), "mouse -12 2000");
    const std::string text = input_header_text(5, 800, 600) + input_event_line(clock) + "\r\n" +
                             input_event_line(mouse) + "\n\n" + input_event_line(frame) + "\n";
    const InputRecord r = parse_input_record(text, "r");
    EXPECT_EQ(r.seed, 5u);
    EXPECT_EQ(r.width, 800);
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(input_event_line(r.events[0]), "clock 9");
    EXPECT_EQ(input_event_line(r.events[1]), "mouse -12 2000");
    EXPECT_EQ(r.events[2].keys, frame.keys);
    EXPECT_EQ(r.events[2].letters, frame.letters);
}

TEST(InputRecord, AFaultyRecordIsRefusedWithItsLine) {
    const std::string head = "umo-input 1\nseed 3\nscreen 64 48\n";
    const struct {
        std::string text, says;
    } cases[] = {
        {"", "r: empty, expected \"umo-input 1\""},
        {"umo-input 2\n", "r:1: expected \"umo-input 1\""},
        {"umo-input 1\nframe 10\n", "r:2: expected the seed and the screen size first"},
        {"umo-input 1\nseed 3\n", "r: no seed or screen size"},
        {"umo-input 1\nseed -3\n", "r:2: expected a seed, found \"-3\""},
        {"umo-input 1\nseed 3\nscreen 0 48\n", "r:3: the screen size must be positive"},
        {head + "frame 10 W Jump\n", "r:4: no key is called \"Jump\""},
        {head + "frame 10 printed:Shift\n", "r:4: no key is called \"printed:Shift\""},
        {head + "frame 4294967296\n", "r:4: expected a tick, found \"4294967296\""},
        {head + "mouse 3\n", "r:4: expected a cursor y"},
        {head + "mouse 3 4 5\n", "r:4: unexpected \"5\" at the end of the line"},
        {head + "clock 1\nseed 4\n", "r:5: expected clock, mouse or frame, found \"seed\""},
        {head + "press W\n", "r:4: expected clock, mouse or frame, found \"press\""},
        // A record cut inside its last line played on with the clock set back.
        {head + "frame 1000\nframe 10", "r:5: the line is cut off (the record ends inside it)"},
        {"umo-input 1\nseed 3\nscre", "r:3: the line is cut off (the record ends inside it)"},
        {head + "mouse-scale 0\n", "r:4: the mouse scale must be a positive number"},
        {head + "mouse-scale inf\n", "r:4: the mouse scale must be a positive number"},
        {head + "invert-y 1\n", "r:4: unexpected \"1\" at the end of the line"},
        // The options belong to the header, before anything happened.
        {head + "frame 10\ninvert-y\n", "r:5: expected clock, mouse or frame, found \"invert-y\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse_input_record(c.text, "r");
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
    }
    EXPECT_THROW(read_input_record(temp_record("none")), Error);
    // A directory was "empty, expected ...".
    const test::TempDir dir("umo-input-dir");
    EXPECT_EQ(error_of([&] { read_input_record(dir.path().string()); }),
              "Cannot open file \"" + dir.path().string() + "\": it is a directory.");
}

TEST(InputRecord, ARecordThatCannotBeWrittenIsSaidSo) {
    FakePlatform fake(64, 48);
    EXPECT_EQ(error_of([&] { RecordingPlatform recorder(fake, "/nonexistent/dir/run.rec", 1); }),
              "Cannot create file \"/nonexistent/dir/run.rec\": No such file or directory.");
    EXPECT_EQ(error_of([&] { RecordingPlatform recorder(fake, "/dev/full", 1); }),
              "Cannot create file \"/dev/full\": it is a device.");
    // A full disk: the run goes on, and says once that its record ends; what
    // was written are whole lines.
    const std::string path = temp_record("full.rec");
    testing::internal::CaptureStderr();
    int frames = 0;
    {
        const test::FileSizeLimit disk(200);
        RecordingPlatform recorder(fake, path, 1);
        recorder.set_idle_handler([&](bool&) { ++frames; });
        fake.run_frames(40);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(said,
              "Cannot write file \"" + path + "\": File too large. The input record ends here.\n");
    EXPECT_GT(read_input_record(path).frames(), 5);
}

// The header waited in a buffer until the first frame: a run stopped during
// start-up left an empty file. It is in place at once, over the old record.
TEST(InputRecord, TheHeaderIsInPlaceBeforeTheFirstFrame) {
    FakePlatform fake(64, 48);
    const std::string path = temp_record("early.rec");
    test::write_text(path, "an old record\n");
    RecordingPlatform recorder(fake, path, 77);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), input_header_text(77, 64, 48));
    const InputRecord r = read_input_record(path);
    EXPECT_EQ(r.seed, 77u);
    EXPECT_EQ(r.frames(), 0);
}

// The options that change what the mouse does go into the header, exactly,
// and come back from it; the binds and the pad are named for the reader only
// (their effect is in the keys). A header without them is the default.
TEST(InputRecord, TheHeaderCarriesTheMouseOptions) {
    InputOptions in;
    in.mouse_scale = 0.1 + 0.2;  // no short decimal is exactly this double
    in.invert_y = true;
    in.binds = {{Key::W, "Up", "--bind"}, {Key::MouseLeft, "Space", "--bind"}};
    in.gamepad = true;
    FakePlatform fake(64, 48);
    const std::string path = temp_record("options.rec");
    { RecordingPlatform recorder(fake, path, 9, in); }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(),
              "umo-input 1\nseed 9\nscreen 64 48\nmouse-scale 0.30000000000000004\ninvert-y\n"
              "bind walk=Up\nbind fire=Space\n# gamepad\n");
    const InputRecord r = read_input_record(path);
    EXPECT_EQ(r.input.mouse_scale, in.mouse_scale);
    EXPECT_TRUE(r.input.invert_y);
    ASSERT_EQ(r.input.binds.size(), 2u);
    EXPECT_EQ(r.input.binds[1].control, Key::MouseLeft);
    EXPECT_EQ(r.input.binds[1].key, "Space");

    const InputRecord old = parse_input_record(input_header_text(9, 64, 48), "old");
    EXPECT_EQ(old.input.mouse_scale, 1.0);
    EXPECT_FALSE(old.input.invert_y);
    EXPECT_EQ(input_header_text(9, 64, 48, InputOptions{}), "umo-input 1\nseed 9\nscreen 64 48\n");
}

namespace {

// A machine whose mouse buttons, as the scripts test them, are not the
// controls' (fire moved to a key).
class ButtonsApart : public ForwardingPlatform {
  public:
    using ForwardingPlatform::ForwardingPlatform;
    bool letter_key_down(Key key) const override {
        if (key == Key::MouseLeft) return script_left;
        return ForwardingPlatform::letter_key_down(key);
    }
    bool script_left = false;
};

}  // namespace

// With binds, the fire control and the left button the scripts test come
// apart; the record keeps both and the replay shows each where it belongs.
// Without binds the frame lines stay as they were.
TEST(InputRecord, WithBindsTheScriptsMouseButtonsReplayApart) {
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "not bound");
        FakePlatform fake(64, 48);
        ButtonsApart machine(fake);
        InputOptions in;
        if (bound) in.binds = {{Key::MouseLeft, "Space", "--bind"}};
        const std::string path = temp_record(bound ? "apart.rec" : "together.rec");
        std::vector<std::pair<bool, bool>> live;
        {
            RecordingPlatform recorder(machine, path, 1, in);
            recorder.set_idle_handler([&](bool&) {
                live.emplace_back(recorder.key_down(Key::MouseLeft),
                                  recorder.letter_key_down(Key::MouseLeft));
            });
            fake.press(Key::MouseLeft);  // fire held (by Space, when bound)
            fake.run_frames(1);
            fake.release(Key::MouseLeft);
            machine.script_left = true;  // the left button held
            fake.run_frames(1);
        }
        const InputRecord record = read_input_record(path);
        ReplayPlatform replay(fake, record, 0);
        std::vector<std::pair<bool, bool>> replayed;
        replay.set_idle_handler([&](bool&) {
            replayed.emplace_back(replay.key_down(Key::MouseLeft),
                                  replay.letter_key_down(Key::MouseLeft));
        });
        replay.run_frame();
        replay.run_frame();
        EXPECT_EQ(replayed, live);
        if (bound) {
            EXPECT_EQ(live, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
        } else {
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {})
                          .find("printed:Mouse"),
                      std::string::npos);
        }
    }
}

}  // namespace umo
