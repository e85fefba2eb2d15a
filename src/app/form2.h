#pragma once

#include <memory>
#include <string>

#include "app/mouse_look.h"
#include "app/runtime_args.h"
#include "app/step_timer.h"
#include "app/stream_state.h"
#include "player/walkers.h"
#include "scene/world.h"

namespace umo {

class AudioDevice;
class Platform;
class TAnimationAction;
class TCompiler;
class TKI;
class TORender;
class TTasten;
class TVrask;
class TextureStreamer;
class Tphysicengine;

// The main window: start-up, the frame loop and mouse look. It owns the world
// and every subsystem singleton.
class TForm2 {
  public:
    // options: the mouse's scale and inversion, the HUD's scale and the
    // start place; the window and the keys are the platform's.
    TForm2(Platform& platform, std::string program_dir, RuntimeOptions options = {});
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    // The window's create handler: runs start-up, reporting an error that ends it.
    void FormCreate();
    void startup();
    // The idle handler: one frame. done stays true when a step fails.
    void run_frame(bool& done);
    void FormMouseMove();
    // Start-up is to use the window and GL context that are already there (a
    // level loaded again in place) instead of opening them.
    void reuse_window() { window_open_ = true; }
    // After a level loaded again in place: the player takes the place and
    // view they had in old, and the next mouse move turns from here.
    void take_view_of(const TForm2& old);
    // Waits until no texture is being decoded or handed over, so that the
    // level can go without closing the window for its thread.
    void finish_streaming();
    // Deletes the GL names of the level (for one that goes while the GL
    // context stays).
    void release_gl();
    // Plays on after another level failed to load in its place: its GL state
    // back, and the next mouse move measured from where the cursor is.
    void resume();

    // A timer the frame reports its steps to (a timedemo's); null for none.
    void set_step_timer(StepTimer* timer) { step_timer_ = timer; }

    World& world() { return world_; }
    const std::string& loading_label() const { return label_; }
    bool loading_screen_shown() const { return loading_screen_; }
    // The streaming's state; starting while start-up has not finished.
    StreamState stream_state() const;

    // The subsystems, for the shell's own use and for tests.
    TORender* orender() { return orender_.get(); }
    TCompiler* compiler() { return compiler_.get(); }
    TVrask* vrask() { return vrask_.get(); }
    MouseLook* mouse_look() { return mouse_look_.get(); }

  private:
    void set_label(const std::string& text);
    // Shows the window with the loading screen and its GL context, painted.
    void open_window();
    void show_loading_screen();
    void paint_loading_screen();
    // The idle handler after a failed start-up: Escape ends the program.
    void watch_escape(bool& done);
    void load_fonts();
    // The start place and view the options ask for, over the level's.
    void start_where_asked();
    void physics_step();
    void sway_weapon();
    void step_ended(FrameStep step) {
        if (step_timer_) step_timer_->step_ended(step);
    }

    Platform& platform_;
    std::string program_dir_;
    const RuntimeOptions options_;
    std::string label_ = "Loading";
    bool loading_screen_ = false;
    bool gl_ready_ = false;
    bool window_open_ = false;
    StepTimer* step_timer_ = nullptr;

    // The compiler and the game module play through the audio device, so it
    // is declared first; it deletes the sounds' sources itself when it goes.
    std::unique_ptr<AudioDevice> audio_;
    World world_;
    std::unique_ptr<TAnimationAction> animationaction_;
    std::unique_ptr<Tphysicengine> physicengine_;
    Walkers walkers_;
    std::unique_ptr<MouseLook> mouse_look_;
    std::unique_ptr<TORender> orender_;
    std::unique_ptr<TCompiler> compiler_;
    std::unique_ptr<TVrask> vrask_;
    std::unique_ptr<TTasten> tasten_;  // drives vrask_
    std::unique_ptr<TKI> ki_;
    // Last, so that its decoding thread is finished first.
    std::unique_ptr<TextureStreamer> streamer_;
};

}  // namespace umo
