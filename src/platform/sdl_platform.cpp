/*
 * Runs the program on one SDL window. The constructor resolves the key binds, starts SDL and opens
 * the window hidden; the message loop then passes SDL events to the installed handlers and calls
 * the idle handler for each frame. Keys are not gathered from events but read from SDL when asked.
 * The cursor is SDL's pointer or, where that cannot be moved, virtual_pos_, fed by relative
 * motion. close_window sets quit_, which ends the loops, and calls queued in calls_ run between
 * frames.
 */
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

// Setting the system time does not move this clock, so neither frame pacing nor ticks() jumps with
// it.
uint64_t monotonic_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

// Holds only while the letters lead Key from 0 in alphabetical order, as SDL's scancodes run from
// A to Z: 0 gives SDL_SCANCODE_A, 3 gives SDL_SCANCODE_D.
SDL_Scancode letter_scancode(Key key) {
    return static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(key));
}

// SDL shows a message box from a process of its own and waits for it.
std::atomic<bool> box_open{false};

// Runs in the child after a fork. While a box is open the child asks the kernel for a SIGTERM when
// the thread that forked it ends, so the box does not outlive the program; children forked at
// other times are left alone.
void box_process_ends_with_ours() {
    if (box_open.load()) prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// SDL turns SIGTERM into a quit event, which nobody reads while a box is
// open: the program ignored it until the box was closed. Meanwhile the
// signal's own action ends the program, and the box's process with it.
class SigtermEndsTheBox {
  public:
    SigtermEndsTheBox() {
        // A fork handler cannot be taken back, so the static registers it once for the whole run
        // and box_open switches its effect on and off.
        static const int registered = pthread_atfork(nullptr, nullptr, box_process_ends_with_ours);
        (void)registered;
        box_open = true;
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        // saved_ receives the action in force until now, which the destructor puts back.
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

using Input = SdlPlatform::Input;

// SDL counts buttons from 1 but keeps button n in bit n - 1 of its state mask: the right button,
// 3, becomes 1 << 2 = 4, ready to be tested against SDL_GetMouseState.
constexpr Input mouse_button(int button) {
    return {0, 1u << static_cast<uint32_t>(button - 1)};
}

bool same(const Input& a, const Input& b) {
    return a.scancode == b.scancode && a.mouse_button == b.mouse_button;
}

// The inputs of a key as the game had them before it had options.
std::vector<Input> default_inputs(Key key) {
    switch (key) {
        case Key::Shift:
            return {{SDL_SCANCODE_LSHIFT, 0}, {SDL_SCANCODE_RSHIFT, 0}};
        case Key::Ctrl:
            return {{SDL_SCANCODE_LCTRL, 0}, {SDL_SCANCODE_RCTRL, 0}};
        case Key::Escape:
            return {{SDL_SCANCODE_ESCAPE, 0}};
        case Key::MouseLeft:
            return {mouse_button(SDL_BUTTON_LEFT)};
        case Key::MouseRight:
            return {mouse_button(SDL_BUTTON_RIGHT)};
        case Key::Count:
            return {};
        default:
            // Whatever has no case above is turned into a letter by its position, so a key added
            // to Key that is no letter needs a case of its own.
            return {{letter_scancode(key), 0}};
    }
}

Input input_named(const KeyBind& bind) {
    if (bind.key == "MouseLeft") return mouse_button(SDL_BUTTON_LEFT);
    if (bind.key == "MouseRight") return mouse_button(SDL_BUTTON_RIGHT);
    const SDL_Scancode place = SDL_GetScancodeFromName(bind.key.c_str());
    // The message starts with the bind's origin, so that the player can find the setting to
    // change.
    if (place == SDL_SCANCODE_UNKNOWN) {
        throw Error(bind.origin + ": SDL has no key called \"" + bind.key +
                    "\" (names as SDL gives them: A, Up, Space, Left Shift, Keypad 8, ...)");
    }
    return {place, 0};
}

std::string input_name(const Input& input) {
    if (input.mouse_button != 0) {
        return input.mouse_button == mouse_button(SDL_BUTTON_LEFT).mouse_button ? "MouseLeft"
                                                                                : "MouseRight";
    }
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(input.scancode));
}

// Every key's inputs with the binds applied; refuses a key SDL does not
// know and an input that two controls would share.
std::vector<std::vector<Input>> bound_inputs(const std::vector<KeyBind>& binds) {
    std::vector<std::vector<Input>> inputs;
    for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k) {
        inputs.push_back(default_inputs(static_cast<Key>(k)));
    }
    // A bind replaces the whole default list: Shift bound to another key no longer answers to
    // either Shift key. When one control is bound twice, the later bind wins.
    for (const KeyBind& b : binds) inputs[static_cast<size_t>(b.control)] = {input_named(b)};
    const std::vector<Key> controls = player_controls();
    const auto bind_of = [&](Key a, Key b) {
        for (const KeyBind& bind : binds) {
            if (bind.control == a || bind.control == b) return bind.origin;
        }
        return std::string();
    };
    // Runs after all binds are in place, so two controls may trade keys: with W's control on S and
    // S's on W nothing is shared. Starting j after i compares each pair once and no control with
    // itself.
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            for (const Input& a : inputs[static_cast<size_t>(controls[i])]) {
                for (const Input& b : inputs[static_cast<size_t>(controls[j])]) {
                    if (!same(a, b)) continue;
                    throw Error(bind_of(controls[i], controls[j]) + ": " + input_name(a) +
                                " would both " + control_name(controls[i]) + " and " +
                                control_name(controls[j]) + "; give one of them another key");
                }
            }
        }
    }
    return inputs;
}

// Lists the displays for the refusal message, for example "0 (1920x1080 at 0,0), 1 (1280x1024 at
// 1920,0)".
std::string displays_text() {
    std::string text;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect r{};
        SDL_GetDisplayBounds(d, &r);
        text += (d == 0 ? "" : ", ") + std::to_string(d) + " (" + std::to_string(r.w) + "x" +
                std::to_string(r.h) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                ")";
    }
    return text;
}

// A right stick pushed all the way moves the cursor this many pixels a frame:
// two degrees at the default mouse scale.
constexpr double kPadLookPixels = 12.0;
// Stick and trigger travel below this counts as nothing.
constexpr int kPadDeadZone = 8000;

}  // namespace

// The binds are resolved in the initializer list, before SDL starts, so a bad one throws with
// nothing to shut down. Once SDL_Init has succeeded, a throw must be preceded by SDL_Quit, because
// the destructor does not run for an object whose constructor throws.
SdlPlatform::SdlPlatform(const SdlOptions& options)
    : inputs_(bound_inputs(options.binds)),
      gamepad_(options.gamepad),
      release_on_focus_loss_(options.release_on_focus_loss) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vrask");
    // The final 0 leaves a value already set in the environment as it is.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "Vrask", 0);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const Uint32 systems =
        SDL_INIT_VIDEO | SDL_INIT_EVENTS | (gamepad_ ? SDL_INIT_GAMECONTROLLER : 0u);
    if (SDL_Init(systems) != 0) {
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
    if (options.display < 0 || options.display >= SDL_GetNumVideoDisplays()) {
        // Collected before SDL_Quit, after which SDL can no longer be asked about displays.
        const std::string has = displays_text();
        SDL_Quit();
        throw Error("display " + std::to_string(options.display) +
                    " is not there; the displays are " + has);
    }
    open_window_on_display(options);
    const char* driver = SDL_GetCurrentVideoDriver();
    // On Wayland the cursor is our own from the start instead of after a failed warp. It begins in
    // the middle: 960,540 for a 1920x1080 window.
    virtual_cursor_ = driver && std::string(driver) == "wayland";
    virtual_pos_ = {width_ / 2, height_ / 2};
    // An event type of our own that handle_event ignores; its one use is to end a wait for
    // messages.
    wake_event_ = SDL_RegisterEvents(1);
}

void SdlPlatform::open_window_on_display(const SdlOptions& options) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(options.display, &mode) == 0) {
        width_ = mode.w;
        height_ = mode.h;
        if (mode.refresh_rate > 0) refresh_hz_ = mode.refresh_rate;
    }
    // Each side is overridden by itself: width 1280 and height 0 on a 1920x1080 desktop give
    // 1280x1080. The fallback below serves a desktop whose size could not be read.
    if (options.width > 0) width_ = options.width;
    if (options.height > 0) height_ = options.height;
    if (width_ <= 0 || height_ <= 0) {
        width_ = 1024;
        height_ = 768;
    }

    // These must be set before SDL_CreateWindow, as the window's pixel format is chosen there.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    SDL_Rect bounds{0, 0, width_, height_};
    // On display 0 the origin stays 0,0, which lets cursor_pos use screen coordinates as window
    // coordinates.
    if (options.display != 0) SDL_GetDisplayBounds(options.display, &bounds);
    window_relative_ = options.windowed || options.display != 0;
    // Created at the desktop size from the start: some X servers keep the old
    // buffer size of a window resized to full screen.
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN;
    int x = bounds.x, y = bounds.y;
    if (options.windowed) {
        flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
        // The low bits of SDL's centred position carry the display number, so this one value says
        // both to centre the window and on which display.
        x = static_cast<int>(SDL_WINDOWPOS_CENTERED_MASK | static_cast<Uint32>(options.display));
        y = x;
    }
    window_ = SDL_CreateWindow("Umo Runtime", x, y, width_, height_, flags);
    if (!window_) {
        // Copied first, since SDL_Quit may clear the error text.
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw Error("Cannot create the window: " + why);
    }
    if (!options.windowed) SDL_SetWindowMinimumSize(window_, width_, height_);
}

SdlPlatform::~SdlPlatform() {
    close_window();
    // The context goes while its window still exists, and SDL_Quit comes after both.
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
    // The time is taken once the swap has returned, so any waiting done inside the swap is already
    // part of it.
    const uint64_t wait = pacer_.wait_after_swap(monotonic_ns());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
}

void SdlPlatform::close_window() {
    if (!calls_.close()) return;
    quit_ = true;
    // Only hidden: the window and its GL context last until the destructor, so a frame still
    // running can finish drawing.
    if (window_) SDL_HideWindow(window_);
}

bool SdlPlatform::terminating() const {
    return calls_.closed();
}

void SdlPlatform::hide_cursor() {
    // Remembered for focus_changed, which shows the pointer on the way out and hides it again on
    // return only if the program had hidden it.
    cursor_hidden_ = true;
    SDL_ShowCursor(SDL_DISABLE);
}

CursorPos SdlPlatform::cursor_pos() const {
    // Reading the position also stores it in last_cursor_, the place focus_changed goes back to.
    if (virtual_cursor_) return last_cursor_ = virtual_pos_;
    int x = 0, y = 0;
    // The full-screen window on display 0 covers the screen from its corner.
    if (window_relative_) {
        SDL_GetMouseState(&x, &y);
    } else {
        SDL_GetGlobalMouseState(&x, &y);
    }
    return last_cursor_ = {x, y};
}

void SdlPlatform::set_cursor_pos(int32_t x, int32_t y) {
    // With a virtual cursor no pointer is warped and only the stored position changes. The switch
    // made below by a failed global warp is for good: nothing sets virtual_cursor_ back to false.
    if (window_relative_ && !virtual_cursor_) {
        SDL_WarpMouseInWindow(window_, x, y);
    } else if (!virtual_cursor_ && SDL_WarpMouseGlobal(x, y) != 0) {
        // The window system will not move the pointer: keep a cursor of our
        // own, fed by relative motion.
        virtual_cursor_ = true;
        SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    virtual_pos_ = {x, y};
    last_cursor_ = virtual_pos_;
}

bool SdlPlatform::down(const std::vector<Input>& inputs) const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    for (const Input& in : inputs) {
        // A nonzero mask marks a mouse button, and the scancode is then ignored. One held input is
        // enough, so either Shift key counts as Shift.
        if (in.mouse_button != 0 ? (buttons & in.mouse_button) != 0 : keys[in.scancode] != 0) {
            return true;
        }
    }
    return false;
}

bool SdlPlatform::key_down(Key key) const {
    // inputs_ has one entry for each key before Count, so Count itself would index past its end.
    if (key == Key::Count) return false;
    return down(inputs_[static_cast<size_t>(key)]) || (gamepad_ && pad_down(key));
}

bool SdlPlatform::letter_key_down(Key key) const {
    // The keys a level's scripts test are the author's, whatever the binds.
    if (static_cast<int>(key) > static_cast<int>(Key::Z)) return down(default_inputs(key));
    // Goes by the letter on the current layout, where key_down goes by place: on a French keyboard
    // Key::A is here the key marked A, which sits where a US keyboard has Q.
    const SDL_Scancode place = SDL_GetScancodeFromKey(SDLK_a + static_cast<int>(key));
    return place != SDL_SCANCODE_UNKNOWN && SDL_GetKeyboardState(nullptr)[place];
}

bool SdlPlatform::pad_down(Key key) const {
    for (const int32_t id : pads_) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
        // An id whose controller is no longer open gives null and is passed over.
        if (pad == nullptr) continue;
        const auto axis = [pad](SDL_GameControllerAxis a) {
            return static_cast<int>(SDL_GameControllerGetAxis(pad, a));
        };
        const auto button = [pad](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad, b) != 0;
        };
        bool held = false;
        switch (key) {
            case Key::W:
                // SDL's vertical stick axis is negative upwards, so pushing the stick up past
                // -8000 holds W.
                held = axis(SDL_CONTROLLER_AXIS_LEFTY) < -kPadDeadZone;
                break;
            case Key::S:
                held = axis(SDL_CONTROLLER_AXIS_LEFTY) > kPadDeadZone;
                break;
            case Key::A:
                held = axis(SDL_CONTROLLER_AXIS_LEFTX) < -kPadDeadZone;
                break;
            case Key::D:
                held = axis(SDL_CONTROLLER_AXIS_LEFTX) > kPadDeadZone;
                break;
            case Key::MouseLeft:
                held = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kPadDeadZone;
                break;
            case Key::R:
                held = button(SDL_CONTROLLER_BUTTON_X);
                break;
            case Key::E:
                held = button(SDL_CONTROLLER_BUTTON_B);
                break;
            case Key::Escape:
                held = button(SDL_CONTROLLER_BUTTON_BACK);
                break;
            default:
                break;
        }
        if (held) return true;
    }
    return false;
}

void SdlPlatform::look_with_pad() {
    if (unfocused_) return;
    for (const int32_t id : pads_) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
        if (pad == nullptr) continue;
        const auto travel = [pad](SDL_GameControllerAxis a) {
            const int v = SDL_GameControllerGetAxis(pad, a);
            if (v > -kPadDeadZone && v < kPadDeadZone) return 0;
            // The dead zone is not subtracted, so motion starts with a small step: 8000 gives 12 *
            // 8000 / 32767 = 2.9, cut to 2 pixels, and full travel gives 12.
            return static_cast<int>(kPadLookPixels * v / 32767.0);
        };
        const int dx = travel(SDL_CONTROLLER_AXIS_RIGHTX);
        const int dy = travel(SDL_CONTROLLER_AXIS_RIGHTY);
        if (dx == 0 && dy == 0) continue;
        const CursorPos at = cursor_pos();
        set_cursor_pos(at.x + dx, at.y + dy);
        // The mouse look reads the moved cursor as the mouse's travel.
        if (mouse_move_) mouse_move_();
    }
}

// Released, the pointer is the desktop's while the window is unfocused; on
// the way back it returns to where the game left it, so the view does not
// jump by the travel in between.
void SdlPlatform::focus_changed(bool focused) {
    // The second test drops news of a state already known, so two losses of focus in a row act
    // once.
    if (!release_on_focus_loss_ || focused == !unfocused_) return;
    if (!focused) {
        unfocused_ = true;
        if (virtual_cursor_) SDL_SetRelativeMouseMode(SDL_FALSE);
        if (cursor_hidden_) SDL_ShowCursor(SDL_ENABLE);
        return;
    }
    unfocused_ = false;
    if (cursor_hidden_) SDL_ShowCursor(SDL_DISABLE);
    if (virtual_cursor_) SDL_SetRelativeMouseMode(SDL_TRUE);
    set_cursor_pos(last_cursor_.x, last_cursor_.y);
}

uint32_t SdlPlatform::ticks() const {
    // Wraps to 0 after 2^32 ms, about 49.7 days; differences taken in uint32_t stay right across
    // the wrap.
    return static_cast<uint32_t>(monotonic_ns() / 1000000ull);
}

void SdlPlatform::message_box(const std::string& caption, const std::string& text) {
    // Lives until the function returns, so SIGTERM has its plain action just while the box is up.
    const SigtermEndsTheBox sigterm;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                 window_) != 0) {
        // A box that could not be shown still leaves its text on the error stream.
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
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_changed(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_changed(true);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Pads come and go during play; each is opened as it arrives.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                // The added event carries a device index but the removed event an instance id, so
                // the id is what pads_ keeps.
                pads_.push_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
                SDL_GameControllerClose(pad);
            }
            std::erase(pads_, e.cdevice.which);
            break;
        case SDL_KEYDOWN:
            // Without a window manager nothing else closes a borderless
            // window whose start-up failed; Alt+F4 does, as on the desktop.
            if (e.key.keysym.sym == SDLK_F4 && (e.key.keysym.mod & KMOD_ALT)) close_window();
            break;
        case SDL_MOUSEMOTION:
            if (unfocused_) break;
            if (virtual_cursor_) {
                // Not clamped to the window: the position may fall below 0 or pass width_, so
                // motion is not cut off at an edge.
                virtual_pos_.x += e.motion.xrel;
                virtual_pos_.y += e.motion.yrel;
            }
            if (mouse_move_) mouse_move_();
            break;
        default:
            break;
    }
}

// Stops as soon as an event sets quit_, leaving the rest of the queue unread.
void SdlPlatform::dispatch_pending() {
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle_event(e);
}

// A turn empties the event queue, runs one frame and then the queued calls. It first sleeps until
// a message arrives if there is no idle handler or the last frame set done; a handler that leaves
// done false gets its next frame without waiting.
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
            // Before the frame, so that the stick's travel already counts in it.
            if (gamepad_) look_with_pad();
            bool done = false;
            in_frame_ = true;
            idle_(done);
            in_frame_ = false;
            wait_for_message = done;
        }
        // Outside in_frame_, so a swap made by one of these calls is not paced as a game frame.
        calls_.run_pending();
    }
}

void SdlPlatform::wait_with_messages(int32_t ms) {
    // Ahead of the loop, so the window is painted even if ms is 0 or no event comes.
    if (paint_) paint_();
    const uint32_t deadline = ticks() + static_cast<uint32_t>(ms);
    int32_t remaining = ms;
    while (remaining > 0 && !quit_) {
        SDL_Event e;
        // No event within the remaining time means the wait is over.
        if (!SDL_WaitEventTimeout(&e, remaining)) break;
        handle_event(e);
        dispatch_pending();
        // Measured against a fixed deadline, so time spent in handlers is not added to the wait.
        // The cast makes a missed deadline negative: deadline 1100 at tick 1105 gives -5, which
        // ends the loop, also across a wrap of the clock.
        remaining = static_cast<int32_t>(deadline - ticks());
    }
}

bool SdlPlatform::run_on_main_thread(const Handler& call) {
    // The pushed event wakes a message loop asleep in SDL_WaitEvent; without it the queued call
    // could wait there until the user did something.
    return calls_.run_and_wait(call, [this] {
        SDL_Event wake{};
        wake.type = wake_event_;
        SDL_PushEvent(&wake);
    });
}

}  // namespace umo
