#pragma once

#include <string>
#include <vector>

#include "platform/forwarding_platform.h"
#include "platform/input_record.h"
#include "platform/main_thread_calls.h"

namespace umo {

// Drives the program from recorded input instead of a user: the clock, the
// keys and the cursor come from the record, and frames run when the caller
// asks for them. Without a record, and past its end, no key is held, the
// cursor stays where the program put it and the clock advances 1000/60 ms a
// frame. The window, GL and the start-up waits are the platform's beneath;
// message boxes are kept, not shown.
class ReplayPlatform : public ForwardingPlatform {
  public:
    struct MessageBox {
        std::string caption, text;
    };

    // start_tick: the clock until the record reads or frames say otherwise.
    ReplayPlatform(Platform& inner, InputRecord input, uint32_t start_tick);

    // Delivers the mouse moves recorded before the next frame, then runs the
    // frame handler once. False, running nothing, when there is no frame
    // handler or the window has closed.
    bool run_frame();
    // Runs the calls other threads queued, as the message loop does after
    // each frame; returns how many ran.
    int run_pending_calls() { return calls_.run_pending(); }
    // Every recorded frame has run.
    bool input_ended() const { return frames_run_ >= recorded_frames_; }
    bool has_idle_handler() const { return static_cast<bool>(idle_); }

    // Called before every swap, with the frame drawn in the back buffer.
    Handler before_swap;
    std::vector<MessageBox> message_boxes;

    void swap_buffers() override;
    void close_window() override;
    bool terminating() const override { return calls_.closed(); }
    CursorPos cursor_pos() const override { return cursor_; }
    void set_cursor_pos(int32_t x, int32_t y) override { cursor_ = {x, y}; }
    bool key_down(Key key) const override { return keys_.test(static_cast<size_t>(key)); }
    bool letter_key_down(Key key) const override;
    uint32_t ticks() const override;
    void message_box(const std::string& caption, const std::string& text) override {
        message_boxes.push_back({caption, text});
    }
    // The user's own mouse never reaches the program: only recorded moves.
    void set_mouse_move_handler(Handler h) override { mouse_move_ = std::move(h); }
    void set_idle_handler(IdleHandler h) override { idle_ = std::move(h); }
    // Frames until the window closes.
    void run_message_loop() override;
    bool run_on_main_thread(const Handler& call) override { return calls_.run_and_wait(call, {}); }

  private:
    const InputEvent* next_event() const;
    void set_clock(uint32_t tick) const;
    void deliver_until_frame();
    void begin_frame();

    const InputRecord input_;
    const int64_t recorded_frames_;
    mutable size_t next_ = 0;

    // The clock: a recorded reading, or base_tick_ plus 1000/60 ms for each
    // frame since.
    mutable uint32_t now_;
    mutable uint32_t base_tick_;
    mutable int64_t frames_since_base_ = 0;

    bool in_frame_ = false;
    int64_t frames_run_ = 0;
    KeySet keys_;
    KeySet letters_;
    CursorPos cursor_;
    Handler mouse_move_;
    IdleHandler idle_;
    MainThreadCalls calls_;
};

}  // namespace umo
