/*
 * Plays a recorded event list back through one position, next_, that moves only forward. Outside a
 * frame ticks() consumes clock readings, deliver_until_frame hands the recorded mouse moves to
 * their handler, and begin_frame takes the clock and keys of the frame. run_frame does the last
 * two in that order and then calls the idle handler. As ticks() is const yet consumes events,
 * next_ and the clock fields are mutable.
 */
#include "platform/replay_platform.h"

#include <utility>

namespace umo {

namespace {

constexpr int64_t kFramesPerSecond = 60;

}  // namespace

ReplayPlatform::ReplayPlatform(Platform& inner, InputRecord input, uint32_t start_tick)
    : ForwardingPlatform(inner),
      input_(std::move(input)),
      recorded_frames_(input_.frames()),
      now_(start_tick),
      base_tick_(start_tick) {}

const InputEvent* ReplayPlatform::next_event() const {
    return next_ < input_.events.size() ? &input_.events[next_] : nullptr;
}

void ReplayPlatform::set_clock(uint32_t tick) const {
    now_ = tick;
    base_tick_ = tick;
    frames_since_base_ = 0;
}

uint32_t ReplayPlatform::ticks() const {
    // Inside a frame the clock holds still, as it did while recording.
    if (in_frame_) return now_;
    const InputEvent* e = next_event();
    if (e && e->kind == InputEvent::Kind::clock) {
        set_clock(e->tick);
        ++next_;
    }
    return now_;
}

void ReplayPlatform::deliver_until_frame() {
    for (const InputEvent* e = next_event(); e && e->kind != InputEvent::Kind::frame;
         e = next_event()) {
        // The position moves on before the handler runs, so a handler that calls ticks() reads the
        // event after this one.
        ++next_;
        if (e->kind == InputEvent::Kind::clock) {
            set_clock(e->tick);
        } else {
            cursor_ = e->cursor;
            if (mouse_move_) mouse_move_();
        }
    }
}

void ReplayPlatform::begin_frame() {
    const InputEvent* e = next_event();
    if (e && e->kind == InputEvent::Kind::frame) {
        ++next_;
        set_clock(e->tick);
        keys_ = e->keys;
        letters_ = e->letters;
        return;
    }
    ++frames_since_base_;
    // Counting from a fixed base keeps the rounding from adding up: with base_tick_ 1000, frames
    // 1, 2 and 3 read 1016, 1033 and 1050, where adding 16 each time would give 1048.
    now_ = base_tick_ + static_cast<uint32_t>(frames_since_base_ * 1000 / kFramesPerSecond);
    keys_.reset();
    letters_.reset();
}

bool ReplayPlatform::letter_key_down(Key key) const {
    const size_t k = static_cast<size_t>(key);
    // A record of a run with binds names the mouse buttons apart, as the
    // scripts saw them.
    const bool button = key == Key::MouseLeft || key == Key::MouseRight;
    const bool apart = k <= static_cast<size_t>(Key::Z) || (button && !input_.input.binds.empty());
    return apart ? letters_.test(k) : keys_.test(k);
}

bool ReplayPlatform::run_frame() {
    if (!idle_ || terminating()) return false;
    deliver_until_frame();
    begin_frame();
    bool done = false;
    in_frame_ = true;
    idle_(done);
    in_frame_ = false;
    ++frames_run_;
    return true;
}

void ReplayPlatform::run_message_loop() {
    while (run_frame()) run_pending_calls();
}

void ReplayPlatform::swap_buffers() {
    if (before_swap) before_swap();
    inner_.swap_buffers();
}

void ReplayPlatform::close_window() {
    if (calls_.close()) inner_.close_window();
}

}  // namespace umo
