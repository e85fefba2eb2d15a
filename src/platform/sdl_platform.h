#pragma once

#include <string>
#include <vector>

#include "platform/input_options.h"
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
    // A normal window (decorated, movable, not on top) of width x height
    // instead of the borderless one covering the display.
    bool windowed = false;
    // The display the window opens on; one the machine lacks is refused.
    int32_t display = 0;
    // The player's controls on other keys; two controls on one key, or a key
    // SDL has no name for, are refused.
    std::vector<KeyBind> binds;
    // Game controllers drive the controls too.
    bool gamepad = false;
    // Unfocused, the window shows the pointer and reads no mouse.
    bool release_on_focus_loss = false;
};

// The program's platform: one SDL window with a legacy GL context. The
// window stays hidden until show_window. Cursor positions are counted from
// the window's corner (the screen's, for the full-screen window on display 0).
// Refuses options it cannot follow before it opens a window.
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

    // One input that does a control: a key by its place, or a mouse button.
    struct Input {
        int32_t scancode = 0;
        uint32_t mouse_button = 0;
    };

  private:
    void handle_event(const SDL_Event& e);
    void dispatch_pending();
    void open_window_on_display(const SdlOptions& options);
    bool down(const std::vector<Input>& inputs) const;
    // What a game controller holds of key (a stick pushed, a button, a trigger).
    bool pad_down(Key key) const;
    // The right stick turns the view as the mouse would.
    void look_with_pad();
    void focus_changed(bool focused);

    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    int32_t refresh_hz_ = 60;
    bool virtual_cursor_ = false;
    CursorPos virtual_pos_;
    // Cursor positions are the window's rather than the screen's (a normal
    // window, or one on another display).
    bool window_relative_ = false;
    // Per key, the inputs that hold it down.
    std::vector<std::vector<Input>> inputs_;
    bool gamepad_ = false;
    std::vector<int32_t> pads_;  // the instance ids of the open controllers
    bool release_on_focus_loss_ = false;
    bool unfocused_ = false;
    bool cursor_hidden_ = false;
    // Where the program last saw or put the cursor: where it goes back to
    // when the window has the focus again.
    mutable CursorPos last_cursor_;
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
