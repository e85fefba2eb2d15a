#pragma once

#include <fstream>
#include <string>

#include "platform/input_record.h"
#include "platform/platform.h"

namespace umo {

// Passes everything through to the platform beneath and writes down the input
// the program sees, so that a replay reaches the same state: per frame the
// clock and the keys, held as they were when the frame began; per mouse move
// the cursor its handler saw; the clock readings of start-up. Mouse moves are
// written from the moment the frame handler is installed (start-up ignores
// them).
class RecordingPlatform : public Platform {
  public:
    // Creates the file at path (failing with its name) and writes the header.
    RecordingPlatform(Platform& inner, const std::string& path, uint32_t seed);

    uint32_t seed() const { return seed_; }

    int32_t screen_width() const override { return inner_.screen_width(); }
    int32_t screen_height() const override { return inner_.screen_height(); }
    void show_window() override { inner_.show_window(); }
    void set_caption(const std::string& caption) override { inner_.set_caption(caption); }
    std::string caption() const override { return inner_.caption(); }
    void create_gl_context() override { inner_.create_gl_context(); }
    void swap_buffers() override { inner_.swap_buffers(); }
    void close_window() override { inner_.close_window(); }
    bool terminating() const override { return inner_.terminating(); }
    void hide_cursor() override { inner_.hide_cursor(); }
    CursorPos cursor_pos() const override;
    void set_cursor_pos(int32_t x, int32_t y) override;
    bool key_down(Key key) const override;
    bool letter_key_down(Key key) const override;
    uint32_t ticks() const override;
    void message_box(const std::string& caption, const std::string& text) override {
        inner_.message_box(caption, text);
    }
    void set_mouse_move_handler(Handler handler) override;
    void set_paint_handler(Handler handler) override {
        inner_.set_paint_handler(std::move(handler));
    }
    void set_idle_handler(IdleHandler handler) override;
    void run_message_loop() override { inner_.run_message_loop(); }
    void wait_with_messages(int32_t ms) override { inner_.wait_with_messages(ms); }
    bool run_on_main_thread(const Handler& call) override {
        return inner_.run_on_main_thread(call);
    }

  private:
    void frame(const IdleHandler& handler, bool& done);
    void mouse_move(const Handler& handler);
    void write(const InputEvent& event) const;

    Platform& inner_;
    const std::string path_;
    const uint32_t seed_;
    mutable std::ofstream out_;
    mutable bool write_failed_ = false;

    bool playing_ = false;
    bool in_frame_ = false;
    bool in_mouse_move_ = false;
    uint32_t frame_tick_ = 0;
    KeySet frame_keys_;
    KeySet frame_letters_;
    // The cursor as the mouse-move handler sees it: what it read, then where
    // it put it.
    CursorPos cursor_;
};

}  // namespace umo
