#include "platform/sdl_platform.h"

#include <SDL2/SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <time.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "core/error.h"

namespace umo {

namespace {

uint64_t monotonic_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

SDL_Scancode letter_scancode(Key key) {
    return static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(key));
}

// SDL shows a message box from a process of its own and waits for it.
std::atomic<bool> box_open{false};

void box_process_ends_with_ours() {
    if (box_open.load()) prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// SDL turns SIGTERM into a quit event, which nobody reads while a box is
// open: the program ignored it until the box was closed. Meanwhile the
// signal's own action ends the program, and the box's process with it.
class SigtermEndsTheBox {
  public:
    SigtermEndsTheBox() {
        static const int registered = pthread_atfork(nullptr, nullptr, box_process_ends_with_ours);
        (void)registered;
        box_open = true;
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        sigaction(SIGTERM, &plain, &saved_);
    }
    ~SigtermEndsTheBox() {
        sigaction(SIGTERM, &saved_, nullptr);
        box_open = false;
    }
    SigtermEndsTheBox(const SigtermEndsTheBox&) = delete;
    SigtermEndsTheBox& operator=(const SigtermEndsTheBox&) = delete;

  private:
    struct sigaction saved_ {};
};

}  // namespace

SdlPlatform::SdlPlatform(const SdlOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vrask");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "Vrask", 0);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Error(std::string("Cannot start the video system: ") + SDL_GetError());
    }
    // Without a display SDL falls back to its offscreen driver; the program
    // would then run unseen. Only an explicit request (tests) gets it.
    const char* driver_now = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver_now && std::string(driver_now) == "offscreen" &&
        !(requested && std::string(requested) == "offscreen")) {
        SDL_Quit();
        throw Error("No display to open the window on.");
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width_ = mode.w;
        height_ = mode.h;
        if (mode.refresh_rate > 0) refresh_hz_ = mode.refresh_rate;
    }
    if (options.width > 0) width_ = options.width;
    if (options.height > 0) height_ = options.height;
    if (width_ <= 0 || height_ <= 0) {
        width_ = 1024;
        height_ = 768;
    }

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Created at the desktop size from the start: some X servers keep the old
    // buffer size of a window resized to full screen.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Umo Runtime", 0, 0, width_, height_, flags);
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw Error("Cannot create the window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, width_, height_);
    const char* driver = SDL_GetCurrentVideoDriver();
    virtual_cursor_ = driver && std::string(driver) == "wayland";
    virtual_pos_ = {width_ / 2, height_ / 2};
    wake_event_ = SDL_RegisterEvents(1);
}

SdlPlatform::~SdlPlatform() {
    close_window();
    if (gl_context_) SDL_GL_DeleteContext(gl_context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::show_window() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlPlatform::set_caption(const std::string& caption) {
    SDL_SetWindowTitle(window_, caption.c_str());
}

std::string SdlPlatform::caption() const {
    return SDL_GetWindowTitle(window_);
}

void SdlPlatform::create_gl_context() {
    gl_context_ = SDL_GL_CreateContext(window_);
    if (!gl_context_) throw Error(std::string("Cannot create the GL context: ") + SDL_GetError());
    if (SDL_GL_MakeCurrent(window_, gl_context_) != 0) {
        throw Error(std::string("Cannot make the GL context current: ") + SDL_GetError());
    }
    // Every per-frame amount of the game assumes swaps wait for the retrace.
    pacer_ = SwapPacer(refresh_hz_, SDL_GL_SetSwapInterval(1) == 0);
}

void SdlPlatform::swap_buffers() {
    SDL_GL_SwapWindow(window_);
    // Only the game's frames are paced and tell whether the swap waits; the
    // loading screen repaints whenever loading lets it.
    if (!in_frame_) {
        pacer_.swap_outside_frames();
        return;
    }
    const uint64_t wait = pacer_.wait_after_swap(monotonic_ns());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
}

void SdlPlatform::close_window() {
    if (!calls_.close()) return;
    quit_ = true;
    if (window_) SDL_HideWindow(window_);
}

bool SdlPlatform::terminating() const {
    return calls_.closed();
}

void SdlPlatform::hide_cursor() {
    SDL_ShowCursor(SDL_DISABLE);
}

CursorPos SdlPlatform::cursor_pos() const {
    if (virtual_cursor_) return virtual_pos_;
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return {x, y};
}

void SdlPlatform::set_cursor_pos(int32_t x, int32_t y) {
    if (!virtual_cursor_ && SDL_WarpMouseGlobal(x, y) != 0) {
        // The window system will not move the pointer: keep a cursor of our
        // own, fed by relative motion.
        virtual_cursor_ = true;
        SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    virtual_pos_ = {x, y};
}

bool SdlPlatform::key_down(Key key) const {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    switch (key) {
        case Key::Shift:
            return state[SDL_SCANCODE_LSHIFT] || state[SDL_SCANCODE_RSHIFT];
        case Key::Ctrl:
            return state[SDL_SCANCODE_LCTRL] || state[SDL_SCANCODE_RCTRL];
        case Key::Escape:
            return state[SDL_SCANCODE_ESCAPE];
        case Key::MouseLeft:
            return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
        case Key::MouseRight:
            return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
        case Key::Count:
            return false;
        default:
            return state[letter_scancode(key)];
    }
}

bool SdlPlatform::letter_key_down(Key key) const {
    if (static_cast<int>(key) > static_cast<int>(Key::Z)) return key_down(key);
    const SDL_Scancode place = SDL_GetScancodeFromKey(SDLK_a + static_cast<int>(key));
    return place != SDL_SCANCODE_UNKNOWN && SDL_GetKeyboardState(nullptr)[place];
}

uint32_t SdlPlatform::ticks() const {
    return static_cast<uint32_t>(monotonic_ns() / 1000000ull);
}

void SdlPlatform::message_box(const std::string& caption, const std::string& text) {
    const SigtermEndsTheBox sigterm;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                 window_) != 0) {
        std::cerr << caption << ": " << text << " (" << SDL_GetError() << ")" << std::endl;
    }
}

void SdlPlatform::handle_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            close_window();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_window();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED && paint_) paint_();
            break;
        case SDL_KEYDOWN:
            // Without a window manager nothing else closes a borderless
            // window whose start-up failed; Alt+F4 does, as on the desktop.
            if (e.key.keysym.sym == SDLK_F4 && (e.key.keysym.mod & KMOD_ALT)) close_window();
            break;
        case SDL_MOUSEMOTION:
            if (virtual_cursor_) {
                virtual_pos_.x += e.motion.xrel;
                virtual_pos_.y += e.motion.yrel;
            }
            if (mouse_move_) mouse_move_();
            break;
        default:
            break;
    }
}

void SdlPlatform::dispatch_pending() {
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle_event(e);
}

void SdlPlatform::run_message_loop() {
    bool wait_for_message = false;
    while (!quit_) {
        if (wait_for_message || !idle_) {
            // Only a message ends the wait; a call queued by another thread
            // sends one.
            SDL_Event e;
            if (SDL_WaitEvent(&e)) handle_event(e);
            wait_for_message = false;
        }
        dispatch_pending();
        if (quit_) break;
        if (idle_) {
            bool done = false;
            in_frame_ = true;
            idle_(done);
            in_frame_ = false;
            wait_for_message = done;
        }
        calls_.run_pending();
    }
}

void SdlPlatform::wait_with_messages(int32_t ms) {
    if (paint_) paint_();
    const uint32_t deadline = ticks() + static_cast<uint32_t>(ms);
    int32_t remaining = ms;
    while (remaining > 0 && !quit_) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, remaining)) break;
        handle_event(e);
        dispatch_pending();
        remaining = static_cast<int32_t>(deadline - ticks());
    }
}

bool SdlPlatform::run_on_main_thread(const Handler& call) {
    return calls_.run_and_wait(call, [this] {
        SDL_Event wake{};
        wake.type = wake_event_;
        SDL_PushEvent(&wake);
    });
}

}  // namespace umo
