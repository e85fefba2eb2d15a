#pragma once

#include <string>

#include "platform/main_thread_calls.h"
#include "platform/platform.h"
#include "platform/swap_pacer.h"

struct SDL_Window;
union SDL_Event;

namespace umo {

struct SdlOptions {
    // Window size; 0 means the desktop size.
    int32_t width = 0;
    int32_t height = 0;
};

// The program's platform: one SDL window with a legacy GL context. The
// window stays hidden until show_window.
class SdlPlatform : public Platform {
  public:
    explicit SdlPlatform(const SdlOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    int32_t screen_width() const override { return width_; }
    int32_t screen_height() const override { return height_; }
    void show_window() override;
    void set_caption(const std::string& caption) override;
    std::string caption() const override;
    void create_gl_context() override;
    void swap_buffers() override;
    void close_window() override;
    bool terminating() const override;
    void hide_cursor() override;
    CursorPos cursor_pos() const override;
    void set_cursor_pos(int32_t x, int32_t y) override;
    bool key_down(Key key) const override;
    bool letter_key_down(Key key) const override;
    uint32_t ticks() const override;
    void message_box(const std::string& caption, const std::string& text) override;
    void set_mouse_move_handler(Handler h) override { mouse_move_ = std::move(h); }
    void set_paint_handler(Handler h) override { paint_ = std::move(h); }
    void set_idle_handler(IdleHandler h) override { idle_ = std::move(h); }
    void run_message_loop() override;
    void wait_with_messages(int32_t ms) override;
    bool run_on_main_thread(const Handler& call) override;

  private:
    void handle_event(const SDL_Event& e);
    void dispatch_pending();

    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    int32_t refresh_hz_ = 60;
    bool virtual_cursor_ = false;
    CursorPos virtual_pos_;
    bool quit_ = false;

    // Set up again with the GL context, once the swap interval is known.
    SwapPacer pacer_{0, false};
    // The idle handler (a game frame) is running.
    bool in_frame_ = false;

    Handler mouse_move_, paint_;
    IdleHandler idle_;

    MainThreadCalls calls_;
    uint32_t wake_event_ = 0;
};

}  // namespace umo
