/*
 * Stands in front of another platform and writes down the input its handlers are shown. Before a
 * frame's handler runs, the clock and keys are read once, written as one line and kept, and the
 * handler's own polls are answered from that copy, so the record and the game cannot differ. A
 * mouse move does the same with the cursor. Outside a frame polls go to the inner platform, and
 * each clock reading becomes a line of its own.
 */
#include "platform/recording_platform.h"

#include <iostream>

#include "core/error.h"

namespace umo {

namespace {

// Set for the life of a handler call, also when the handler throws.
class Raised {
  public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

  private:
    bool& flag_;
};

}  // namespace

RecordingPlatform::RecordingPlatform(Platform& inner, const std::string& path, uint32_t seed,
                                     const InputOptions& input)
    : ForwardingPlatform(inner),
      path_(path),
      seed_(seed),
      out_(path),
      buttons_apart_(!input.binds.empty()) {
    out_.write(input_header_text(seed, inner.screen_width(), inner.screen_height(), input));
    out_.commit();
}

void RecordingPlatform::record_checkpoints(int64_t every, std::function<Checkpoint()> take) {
    checkpoint_every_ = every;
    take_checkpoint_ = std::move(take);
}

void RecordingPlatform::write(const InputEvent& event) const {
    write_line(input_event_line(event));
}

void RecordingPlatform::write_line(const std::string& line) const {
    // After one lost line nothing more is written, since later lines would follow a gap. The game
    // itself plays on.
    if (write_failed_) return;
    // Each line whole and at once, so that a run that ends abruptly keeps
    // its record up to there.
    try {
        out_.write(line + '\n');
        out_.flush();
    } catch (const Error& e) {
        write_failed_ = true;
        std::cerr << e.what() << " The input record ends here." << std::endl;
    }
}

CursorPos RecordingPlatform::cursor_pos() const {
    return in_mouse_move_ ? cursor_ : inner_.cursor_pos();
}

void RecordingPlatform::set_cursor_pos(int32_t x, int32_t y) {
    inner_.set_cursor_pos(x, y);
    // A mouse-move handler that puts the cursor back must then read the new place, not the one
    // recorded before it ran.
    cursor_ = {x, y};
}

bool RecordingPlatform::key_down(Key key) const {
    return in_frame_ ? frame_keys_.test(static_cast<size_t>(key)) : inner_.key_down(key);
}

bool RecordingPlatform::letter_key_down(Key key) const {
    return in_frame_ ? frame_letters_.test(static_cast<size_t>(key)) : inner_.letter_key_down(key);
}

uint32_t RecordingPlatform::ticks() const {
    if (in_frame_) return frame_tick_;
    const uint32_t now = inner_.ticks();
    InputEvent e;
    e.kind = InputEvent::Kind::clock;
    e.tick = now;
    write(e);
    return now;
}

void RecordingPlatform::set_mouse_move_handler(Handler handler) {
    // An empty handler is passed on as empty; wrapped in the lambda it would look set, and calling
    // it would throw.
    if (!handler) return inner_.set_mouse_move_handler(nullptr);
    inner_.set_mouse_move_handler([this, h = std::move(handler)] { mouse_move(h); });
}

void RecordingPlatform::set_idle_handler(IdleHandler handler) {
    playing_ = static_cast<bool>(handler);
    if (!handler) return inner_.set_idle_handler(nullptr);
    inner_.set_idle_handler([this, h = std::move(handler)](bool& done) { frame(h, done); });
}

void RecordingPlatform::mouse_move(const Handler& handler) {
    // Without an idle handler set, moves go through unrecorded and their handler reads the live
    // cursor.
    if (!playing_) return handler();
    cursor_ = inner_.cursor_pos();
    InputEvent e;
    e.kind = InputEvent::Kind::mouse;
    e.cursor = cursor_;
    write(e);
    const Raised during(in_mouse_move_);
    handler();
}

void RecordingPlatform::frame(const IdleHandler& handler, bool& done) {
    InputEvent e;
    e.kind = InputEvent::Kind::frame;
    e.tick = inner_.ticks();
    for (size_t k = 0; k < e.keys.size(); ++k) {
        e.keys.set(k, inner_.key_down(static_cast<Key>(k)));
        if (k <= static_cast<size_t>(Key::Z))
            e.letters.set(k, inner_.letter_key_down(static_cast<Key>(k)));
    }
    // Without binds these bits stay clear in e, so the line has no "printed:MouseLeft", and the
    // loop below fills the frame's copy from the keys instead.
    for (const Key button : {Key::MouseLeft, Key::MouseRight}) {
        if (buttons_apart_)
            e.letters.set(static_cast<size_t>(button), inner_.letter_key_down(button));
    }
    write(e);
    frame_tick_ = e.tick;
    frame_keys_ = e.keys;
    // Keys other than letters are tested by their place either way, unless
    // binds moved them.
    frame_letters_ = e.letters;
    for (size_t k = static_cast<size_t>(Key::Z) + 1; k < e.keys.size(); ++k) {
        if (!buttons_apart_ || (k != static_cast<size_t>(Key::MouseLeft) &&
                                k != static_cast<size_t>(Key::MouseRight))) {
            frame_letters_.set(k, e.keys.test(k));
        }
    }
    {
        const Raised during(in_frame_);
        handler(done);
    }
    ++frames_;
    // With every at 300, checkpoints follow frames 300, 600 and so on; zero or an empty function
    // turns them off. The line must come before the next frame's, because the reader numbers it by
    // the frame lines above it. in_frame_ is already down here, so a ticks() call inside
    // take_checkpoint_ would write a clock line.
    if (checkpoint_every_ > 0 && take_checkpoint_ && frames_ % checkpoint_every_ == 0) {
        Checkpoint c = take_checkpoint_();
        c.frame = frames_;
        write_line(input_checkpoint_line(c));
    }
}

}  // namespace umo
