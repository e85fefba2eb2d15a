#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace umo {

// Keys and mouse buttons the program polls.
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Shift,
    Ctrl,
    Escape,
    MouseLeft,
    MouseRight,
    Count
};

struct CursorPos {
    int32_t x = 0, y = 0;
};

// The one seam to the machine: window, GL context, input state, clock,
// message boxes and the message loop. The program uses the SDL backend; tests
// use the fake one.
class Platform {
  public:
    using IdleHandler = std::function<void(bool& done)>;
    using Handler = std::function<void()>;

    virtual ~Platform() = default;

    // Desktop size in pixels.
    virtual int32_t screen_width() const = 0;
    virtual int32_t screen_height() const = 0;

    // Shows the main window (borderless, covering the desktop, on top) and
    // brings it to the front.
    virtual void show_window() = 0;
    virtual void set_caption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    // Creates the GL context on the window and makes it current; fails with
    // an error carrying the system's message.
    virtual void create_gl_context() = 0;
    // Presents the back buffer; returns no sooner than the next display
    // refresh and never more than 60 times a second, since every per-frame
    // amount of the game was made for 60 Hz.
    virtual void swap_buffers() = 0;
    virtual void close_window() = 0;
    virtual bool terminating() const = 0;

    virtual void hide_cursor() = 0;
    // Cursor position in screen pixels.
    virtual CursorPos cursor_pos() const = 0;
    virtual void set_cursor_pos(int32_t x, int32_t y) = 0;

    // A key or button is down at this moment, polled from the keyboard and
    // mouse state the platform keeps (no key events). Letters name a key by
    // its position (the place of that letter on a US keyboard), so that the
    // walking and weapon keys keep their shape on any layout.
    virtual bool key_down(Key key) const = 0;
    // As key_down, but a letter names the key that prints it under the
    // keyboard's current layout, as a level's messages name it.
    virtual bool letter_key_down(Key key) const = 0;

    // Milliseconds since the system started, wrapping at 32 bits.
    virtual uint32_t ticks() const = 0;

    // A modal message box with an OK button.
    virtual void message_box(const std::string& caption, const std::string& text) = 0;

    // Handlers the message loop calls: mouse movement between frames, and
    // repainting while the loading screen shows.
    virtual void set_mouse_move_handler(Handler handler) = 0;
    virtual void set_paint_handler(Handler handler) = 0;
    virtual void set_idle_handler(IdleHandler handler) = 0;

    // The message loop: dispatches messages; whenever none is waiting it calls
    // the idle handler, then runs the calls other threads queued for the main
    // thread; when the handler left done true, or there is none, it waits for
    // the next message however long that takes (a queued call wakes it).
    // Returns when the window has closed.
    virtual void run_message_loop() = 0;

    // Waits ms milliseconds while dispatching messages; returns early when
    // the program is terminating.
    virtual void wait_with_messages(int32_t ms) = 0;

    // From another thread: runs call on the main thread between two frames
    // and returns once it has run. Returns false (without running it) when the
    // program ends first.
    virtual bool run_on_main_thread(const Handler& call) = 0;
};

}  // namespace umo
