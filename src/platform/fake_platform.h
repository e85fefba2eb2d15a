#pragma once

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "platform/main_thread_calls.h"
#include "platform/platform.h"

namespace umo {

// A platform for tests: keys and buttons you set, a clock you advance, a
// cursor you move, message boxes recorded instead of shown. It has no window
// and no GL context of its own.
class FakePlatform : public Platform {
  public:
    struct MessageBox {
        std::string caption, text;
    };

    FakePlatform(int32_t width = 1920, int32_t height = 1080);

    // Test controls.
    void press(Key key) { keys_[static_cast<size_t>(key)] = true; }
    void release(Key key) { keys_[static_cast<size_t>(key)] = false; }
    void advance(uint32_t ms) { now_ += ms; }
    void set_ticks(uint32_t t) { now_ = t; }
    // Moves the cursor as the user would, then delivers one mouse-move message.
    void move_mouse(int32_t x, int32_t y);
    // Delivers a window message that needs no handler (a repaint, a key).
    void post_message() { waiting_for_message_ = false; }
    // A keyboard layout: the key in position's place prints letter. By
    // default every key prints the letter of its place.
    void set_printed_letter(Key position, Key letter);
    // Runs the idle handler up to n times as the message loop would: after a
    // call that left done true, no further call until a message arrives.
    void run_frames(int n);
    // Runs the calls other threads queued; returns how many ran.
    int run_pending_calls();

    // Called by every wait_with_messages, after the repaint.
    std::function<void()> on_wait;
    // Called by every swap_buffers, after counting it (a test may throw).
    std::function<void()> on_swap;

    std::vector<MessageBox> message_boxes;
    std::vector<CursorPos> cursor_moves;  // every set_cursor_pos
    int swaps = 0;
    // The calls of other threads run on the main thread so far.
    int calls_run = 0;
    int waits_ms = 0;
    std::vector<int32_t> waits;  // every wait_with_messages, in order
    bool window_shown = false;
    bool cursor_hidden = false;
    bool last_done = true;

    int32_t screen_width() const override { return width_; }
    int32_t screen_height() const override { return height_; }
    void show_window() override { window_shown = true; }
    void set_caption(const std::string& c) override { caption_ = c; }
    std::string caption() const override { return caption_; }
    void create_gl_context() override {}
    void swap_buffers() override;
    void close_window() override;
    bool terminating() const override;
    void hide_cursor() override { cursor_hidden = true; }
    CursorPos cursor_pos() const override { return cursor_; }
    void set_cursor_pos(int32_t x, int32_t y) override;
    bool key_down(Key key) const override { return keys_[static_cast<size_t>(key)]; }
    bool letter_key_down(Key key) const override;
    uint32_t ticks() const override { return now_; }
    void message_box(const std::string& caption, const std::string& text) override;
    void set_mouse_move_handler(Handler h) override { mouse_move_ = std::move(h); }
    void set_paint_handler(Handler h) override { paint_ = std::move(h); }
    void set_idle_handler(IdleHandler h) override { idle_ = std::move(h); }
    void run_message_loop() override;
    void wait_with_messages(int32_t ms) override;
    bool run_on_main_thread(const Handler& call) override;

    bool has_idle_handler() const { return static_cast<bool>(idle_); }

  private:
    int32_t width_, height_;
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    std::array<Key, static_cast<size_t>(Key::Z) + 1> printed_;
    // Set by a call that left done true; any message, and a call queued by
    // another thread, clears it.
    std::atomic<bool> waiting_for_message_ = false;
    uint32_t now_ = 100000;
    CursorPos cursor_;
    std::string caption_ = "Umo Runtime";
    Handler mouse_move_, paint_;
    IdleHandler idle_;
    MainThreadCalls calls_;
};

}  // namespace umo
