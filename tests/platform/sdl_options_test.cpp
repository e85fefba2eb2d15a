#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/sdl_platform.h"
#include "support/error_of.h"

namespace umo {

namespace {

using test::error_of;

SdlOptions offscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlOptions o;
    o.width = 64;
    o.height = 64;
    return o;
}

// A pad SDL makes up: what a game controller reports, set by hand.
class VirtualPad {
  public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    void axis(SDL_GameControllerAxis a, int16_t v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

void push_window_event(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&e);
}

void push_mouse_motion() {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&e);
}

}  // namespace

// Released, an unfocused window hears of no mouse move, and on the way back
// the cursor is where the game left it, so that the next step sees no travel;
// kept (the default), nothing changes with the focus.
TEST(SdlOptions, OnFocusLossReleaseStopsReadingTheMouseUntilTheFocusIsBack) {
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release ? "release" : "keep");
        SdlOptions o = offscreen();
        o.release_on_focus_loss = release;
        SdlPlatform p(o);
        int moves = 0;
        p.set_mouse_move_handler([&] { ++moves; });
        p.set_cursor_pos(20, 30);
        push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
        push_mouse_motion();
        p.wait_with_messages(1);
        EXPECT_EQ(moves, release ? 0 : 1);
        p.set_mouse_move_handler([&] {
            ++moves;
            p.set_cursor_pos(5, 5);  // as the mouse look's band does
        });
        push_mouse_motion();
        p.wait_with_messages(1);
        p.set_mouse_move_handler([&] { ++moves; });
        push_window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
        push_mouse_motion();
        p.wait_with_messages(1);
        EXPECT_EQ(moves, release ? 1 : 3);
        const CursorPos at = p.cursor_pos();
        EXPECT_EQ(at.x, release ? 20 : 5);
        EXPECT_EQ(at.y, release ? 30 : 5);
    }
}

// Binds SDL cannot follow, and two controls on one key, are refused by name
// before a window opens; a swap of two keys is no clash.
TEST(SdlOptions, BindsItCannotFollowAreRefused) {
    struct Case {
        std::vector<KeyBind> binds;
        std::string says;
    };
    const Case cases[] = {
        {{{Key::W, "Nokey", "s:3"}},
         "s:3: SDL has no key called \"Nokey\" (names as SDL gives them: A, Up, Space, Left "
         "Shift, Keypad 8, ...)"},
        {{{Key::MouseLeft, "W", "--bind"}},
         "--bind: W would both walk and fire; give one of them another key"},
        {{{Key::W, "Up", "--bind"}, {Key::S, "up", "s:2"}},
         "--bind: Up would both walk and back; give one of them another key"},
        {{{Key::Ctrl, "Right Shift", "--bind"}},
         "--bind: Right Shift would both run and sneak; give one of them another key"},
        {{{Key::R, "MouseLeft", "--bind"}},
         "--bind: MouseLeft would both fire and reload; give one of them another key"},
        {{{Key::W, "E", "--bind"}, {Key::E, "W", "--bind"}}, ""},
        {{{Key::Escape, "Q", "--bind"}, {Key::MouseLeft, "MouseRight", "--bind"}}, ""},
    };
    for (const Case& c : cases) {
        SdlOptions o = offscreen();
        o.binds = c.binds;
        EXPECT_EQ(error_of([&] { SdlPlatform p(o); }), c.says) << c.binds[0].key;
    }
}

TEST(SdlOptions, ADisplayTheMachineLacksIsRefusedWithTheListItHas) {
    SdlOptions o = offscreen();
    o.display = 3;
    const std::string says = error_of([&] { SdlPlatform p(o); });
    EXPECT_EQ(says.rfind("display 3 is not there; the displays are 0 (", 0), 0u) << says;
}

// With --gamepad a pad's sticks, trigger and buttons hold the controls, a pad
// plugged in during play included; unplugged, it holds nothing.
TEST(SdlOptions, APadDrivesTheControls) {
    SdlOptions o = offscreen();
    o.gamepad = true;
    // SDL reads no pad for a window without the focus, as the hidden
    // offscreen one is.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlPlatform p(o);
    EXPECT_FALSE(p.key_down(Key::W));
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    p.wait_with_messages(1);  // the pad arrives as a message

    // A virtual pad's trigger spans the whole axis: its rest is the lowest value.
    constexpr int16_t kTriggerRest = -32768;
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerRest);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
    struct Case {
        Key key;
        SDL_GameControllerAxis axis;
        int16_t pushed, slightly, rest;
    };
    const Case sticks[] = {
        {Key::W, SDL_CONTROLLER_AXIS_LEFTY, -30000, -4000, 0},
        {Key::S, SDL_CONTROLLER_AXIS_LEFTY, 30000, 4000, 0},
        {Key::A, SDL_CONTROLLER_AXIS_LEFTX, -30000, -4000, 0},
        {Key::D, SDL_CONTROLLER_AXIS_LEFTX, 30000, 4000, 0},
        {Key::MouseLeft, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000, kTriggerRest + 8000,
         kTriggerRest},
    };
    for (const Case& c : sticks) {
        pad.axis(c.axis, c.pushed);
        p.wait_with_messages(1);
        for (const Key k : {Key::W, Key::S, Key::A, Key::D, Key::MouseLeft}) {
            EXPECT_EQ(p.key_down(k), k == c.key) << static_cast<int>(c.key);
        }
        pad.axis(c.axis, c.slightly);  // within the dead zone
        p.wait_with_messages(1);
        EXPECT_FALSE(p.key_down(c.key)) << static_cast<int>(c.key);
        pad.axis(c.axis, c.rest);
    }
    const std::pair<Key, SDL_GameControllerButton> buttons[] = {
        {Key::R, SDL_CONTROLLER_BUTTON_X},
        {Key::E, SDL_CONTROLLER_BUTTON_B},
        {Key::Escape, SDL_CONTROLLER_BUTTON_BACK},
    };
    for (const auto& [key, button] : buttons) {
        pad.button(button, true);
        p.wait_with_messages(1);
        EXPECT_TRUE(p.key_down(key));
        // The keys a level's scripts test are not the pad's.
        EXPECT_FALSE(p.letter_key_down(key));
        pad.button(button, false);
    }

    // The right stick moves the cursor before a frame, as the mouse would.
    int moves = 0;
    CursorPos seen;
    p.set_cursor_pos(32, 32);
    p.set_mouse_move_handler([&] {
        ++moves;
        seen = p.cursor_pos();
    });
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, -16384);
    p.wait_with_messages(1);
    p.set_idle_handler([&](bool&) { p.close_window(); });
    p.run_message_loop();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(seen.x, 32 + 12);
    EXPECT_EQ(seen.y, 32 - 6);

    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    pad.unplug();
    p.wait_with_messages(1);
    EXPECT_FALSE(p.key_down(Key::W));
}

}  // namespace umo
