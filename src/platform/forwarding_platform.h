/*
 * Each override passes its arguments to one Platform held by reference and returns that object's
 * answer unchanged. Handlers too are registered with the inner platform, whose message loop then
 * calls them directly, so a subclass that wants to act around a mouse move, a repaint or a frame
 * has to wrap the handler when it is set. Calls the inner platform makes on itself do not come
 * back through the subclass's overrides.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/platform.h"

namespace umo {

// A platform that hands every call to the platform beneath; a decorator
// overrides only what it changes.
class ForwardingPlatform : public Platform {
  public:
    // The inner platform is not owned and must outlive this object.
    explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}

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
    CursorPos cursor_pos() const override { return inner_.cursor_pos(); }
    void set_cursor_pos(int32_t x, int32_t y) override { inner_.set_cursor_pos(x, y); }
    bool key_down(Key key) const override { return inner_.key_down(key); }
    bool letter_key_down(Key key) const override { return inner_.letter_key_down(key); }
    uint32_t ticks() const override { return inner_.ticks(); }
    void message_box(const std::string& caption, const std::string& text) override {
        inner_.message_box(caption, text);
    }
    // The handler arrives by value, so moving it on avoids a second copy of whatever it captured.
    void set_mouse_move_handler(Handler handler) override {
        inner_.set_mouse_move_handler(std::move(handler));
    }
    void set_paint_handler(Handler handler) override {
        inner_.set_paint_handler(std::move(handler));
    }
    void set_idle_handler(IdleHandler handler) override {
        inner_.set_idle_handler(std::move(handler));
    }
    void run_message_loop() override { inner_.run_message_loop(); }
    void wait_with_messages(int32_t ms) override { inner_.wait_with_messages(ms); }
    bool run_on_main_thread(const Handler& call) override {
        return inner_.run_on_main_thread(call);
    }

  protected:
    // Protected so that an override can still ask the platform beneath.
    Platform& inner_;
};

}  // namespace umo
