/*
 * Brings the game up over a loading screen, then runs one frame for each call of the idle handler.
 * FormCreate installs the mouse handler and runs startup, which creates the subsystems in the
 * order they depend on each other, around the shared world_, and then hands the idle handler to
 * run_frame. Standard exceptions from start-up or from a frame end in run_reporting_errors, not in
 * the event loop. The methods after run_frame serve a level that is loaded in place of another
 * while the window and its GL context stay.
 */
#include "app/form2.h"

#include <utility>

#include "app/error_report.h"
#include "app/level_loader.h"
#include "app/start_place.h"
#include "app/texture_streamer.h"
#include "audio/audio_device.h"
#include "core/paths.h"
#include "game/animation_action.h"
#include "game/ki.h"
#include "game/vrask.h"
#include "platform/platform.h"
#include "player/physicengine.h"
#include "player/tasten.h"
#include "render/build_lists.h"
#include "render/gl_state.h"
#include "render/loading_screen.h"
#include "render/orender.h"
#include "render/release_level.h"
#include "render/texture_loader.h"
#include "scene/fixed_files.h"
#include "script/compiler.h"

namespace umo {

// Only stores its arguments; the subsystem pointers stay null until startup fills them, so methods
// that can run earlier test them first.
TForm2::TForm2(Platform& platform, std::string program_dir, RuntimeOptions options)
    : platform_(platform), program_dir_(std::move(program_dir)), options_(std::move(options)) {}

// Defined here because the header only forward-declares the subsystems, and unique_ptr needs their
// complete types to delete them.
TForm2::~TForm2() = default;

void TForm2::FormCreate() {
    world_.game_running = false;
    platform_.set_mouse_move_handler([this] { FormMouseMove(); });
    // After a failed start-up the window stays, showing the loading screen,
    // until it is closed: by the window system, or by Escape as in play.
    if (!run_reporting_errors(platform_, [this] { startup(); })) {
        // startup may have failed after it cleared loading_screen_ and the paint handler, so both
        // are set again before painting.
        show_loading_screen();
        paint_loading_screen();
        platform_.set_idle_handler([this](bool& done) { watch_escape(done); });
    }
}

void TForm2::watch_escape(bool& done) {
    // No frame runs: the loop waits for the next message before looking again.
    done = true;
    if (platform_.key_down(Key::Escape)) platform_.close_window();
}

// Only stores the text; it is seen when paint_loading_screen next runs.
void TForm2::set_label(const std::string& text) {
    label_ = text;
}

void TForm2::show_loading_screen() {
    loading_screen_ = true;
    platform_.set_paint_handler([this] { paint_loading_screen(); });
}

void TForm2::open_window() {
    show_loading_screen();
    // After reuse_window the window and context exist already, so they are kept and only the
    // loading screen is set up again.
    if (!window_open_) {
        platform_.show_window();
        platform_.create_gl_context();
    }
    gl_ready_ = true;
    platform_.wait_with_messages(10);
}

void TForm2::paint_loading_screen() {
    // The paint handler is installed before the GL context exists, so a paint that comes that
    // early must do nothing.
    if (!loading_screen_ || !gl_ready_) return;
    umo::paint_loading_screen(world_.screen_w, world_.screen_h, label_);
    platform_.swap_buffers();
}

void TForm2::load_fonts() {
    load_texture_file(platform_, program_dir_,
                      program_file(program_dir_, fixed_files::kDigitFont.stored_path()),
                      orender_->font_tex);
    load_texture_file(platform_, program_dir_,
                      program_file(program_dir_, fixed_files::kTextFont.stored_path()),
                      orender_->font2_tex);
}

void TForm2::startup() {
    world_.current_sector = 0;
    world_.screen_w = platform_.screen_width();
    world_.screen_h = platform_.screen_height();
    // First, so that every step that can fail is reported over the loading screen.
    open_window();
    audio_ = init_audio(platform_);
    world_.life = 100;
    world_.ammo = 60;
    world_.magazine = 12;
    animationaction_ = std::make_unique<TAnimationAction>(world_, platform_);
    physicengine_ = std::make_unique<Tphysicengine>(world_);
    mouse_look_ = std::make_unique<MouseLook>(world_, platform_);
    mouse_look_->mouse_scale = options_.input.mouse_scale;
    mouse_look_->invert_y = options_.input.invert_y;
    platform_.hide_cursor();
    orender_ = std::make_unique<TORender>(world_, platform_);
    orender_->hud_scale = options_.hud_scale;
    compiler_ = std::make_unique<TCompiler>(world_, platform_, *orender_, *audio_, program_dir_);
    const LoadingProgress progress = [this](const std::string& text, int32_t wait_ms) {
        set_label(text);
        platform_.wait_with_messages(wait_ms);
    };

    world_.main_light = std::make_unique<TLicht>();
    // Settled before the loader runs, since the loader reads it to choose which images come from
    // their own files and whether to call buildtextures.
    world_.have_texture_pack = file_exists(program_file(program_dir_, level_files::kTexturePack));
    LevelLoader loader(world_, platform_, *audio_, program_dir_, progress);
    const int32_t max_sector = loader.loadit(program_file(program_dir_, level_files::kGameFile));
    progress("Events..", 5);
    progress("Interface..", 5);

    buildlist(world_, *orender_);
    set_gl_state(world_);
    vrask_ = std::make_unique<TVrask>(world_, platform_, *orender_, *audio_, program_dir_);
    // Keyboard control drives the game module's weapon, so it comes after it.
    tasten_ = std::make_unique<TTasten>(world_, platform_, *vrask_);
    ki_ = std::make_unique<TKI>(world_, platform_, *orender_, *vrask_, *animationaction_);
    streamer_ =
        std::make_unique<TextureStreamer>(world_, platform_, *orender_, program_dir_, max_sector);
    load_fonts();
    // The previous position starts out equal to the present one. alty goes with pos[2], not
    // pos[1].
    for (auto& o : world_.objekte) {
        o->altx = o->pos[0];
        o->alty = o->pos[2];
    }
    loading_screen_ = false;
    platform_.set_paint_handler(nullptr);

    // One run with 0 before the first frame; run_frame passes 1 from then on.
    compiler_->run(0);
    platform_.set_idle_handler([this](bool& done) { run_frame(done); });
    world_.game_running = true;
    // Leaves the first mouse step a distance of 960 by 540 pixels from the centre. At six pixels a
    // degree that is 160 and 90 degrees, taking yaw from 110 to 270 and pitch from -90 to 0.
    mouse_look_->put_cursor_at_centre();
    // Must follow the centring, because look_from overwrites the cursor origin and the pending
    // start distance set there.
    start_where_asked();
    // Comes last, so a failure in a step above never gets as far as reporting idle.
    streamer_->stream_state = StreamState::idle;
}

void TForm2::start_where_asked() {
    TObjekt* const player = world_.objekt_at(0);
    if (player == nullptr) return;
    if (options_.at) place_player(*player, *options_.at);
    if (options_.look) {
        mouse_look_->look_from(static_cast<float>((*options_.look)[0]),
                               static_cast<float>((*options_.look)[1]));
    }
}

// Runs Height, jumper and back, in that order, for one object at a time. The player, object 0, is
// stepped while life is at least 0, and below that only if its wall is set; the walkers need their
// wall in every case.
void TForm2::physics_step() {
    const auto step = [this](int32_t ac) {
        physicengine_->Height(ac);
        physicengine_->jumper(ac);
        physicengine_->back(ac);
    };
    // Guards the use of objekte[0] below.
    if (world_.objekte.empty()) return;
    if (world_.life >= 0 || world_.objekte[0]->wall) step(0);
    for (const int32_t ac : walkers_.of(world_)) {
        if (world_.objekte[static_cast<size_t>(ac)]->wall) step(ac);
    }
}

void TForm2::sway_weapon() {
    mouse_look_->sway_weapon(&vrask_->pivot());
}

// Runs the steps in a fixed order, each closed by step_ended so that a timer can tell them apart.
// A step that throws skips the rest of the frame, and done then stays true, so the loop waits
// instead of asking for the next frame at once.
void TForm2::run_frame(bool& done) {
    done = true;
    if (step_timer_) step_timer_->frame_began();
    const bool completed = run_reporting_errors(platform_, [this] {
        streamer_->Nachlader();
        step_ended(FrameStep::streaming);
        if (world_.life >= 0) tasten_->OTasten();
        step_ended(FrameStep::keys);
        compiler_->run(1);
        step_ended(FrameStep::scripts);
        animationaction_->action();
        step_ended(FrameStep::animation);
        physics_step();
        step_ended(FrameStep::physics);
        // Stricter than the test for the keys: at life 0 the keys are still handled while these
        // three calls are skipped, and below 0 both stop.
        if (world_.life > 0) {
            vrask_->diverses();
            ki_->Ki();
            vrask_->lifecheck();
        }
        step_ended(FrameStep::game);
        orender_->Draw();
        step_ended(FrameStep::draw);
        platform_.swap_buffers();
        step_ended(FrameStep::swap);
        if (platform_.key_down(Key::Escape)) platform_.close_window();
        // Comes after Draw, so the sway worked out here is first seen in the next frame.
        sway_weapon();
    });
    if (completed) done = false;
}

void TForm2::take_view_of(const TForm2& old) {
    // game_running is set only once start-up has created mouse_look_, so this test also covers the
    // use of old's pointer. This form must have its own mouse_look_ by now.
    if (!old.world_.game_running || old.world_.objekte.empty() || world_.objekte.empty()) return;
    TObjekt& player = *world_.objekte[0];
    const TObjekt& was = *old.world_.objekte[0];
    // Carries the view as well as the place: mouse look keeps the negated pitch in pos[3] and the
    // negated yaw in pos[4].
    player.pos = was.pos;
    player.altx = was.altx;
    player.alty = was.alty;
    mouse_look_->yaw = old.mouse_look_->yaw;
    mouse_look_->pitch = old.mouse_look_->pitch;
    mouse_look_->sway_yaw = old.mouse_look_->sway_yaw;
    mouse_look_->sway_prev_yaw = old.mouse_look_->sway_prev_yaw;
    const CursorPos at = platform_.cursor_pos();
    mouse_look_->last_mouse_x = at.x;
    mouse_look_->last_mouse_y = at.y;
}

// Keeps handling messages while it waits. Without a streamer the state is starting, so it returns
// at once.
void TForm2::finish_streaming() {
    while (stream_state() == StreamState::decoding) platform_.wait_with_messages(1);
}

void TForm2::release_gl() {
    // Start-up can end before orender_ is made. The GL context must still be there when this runs.
    if (orender_) release_level_gl(world_, *orender_);
}

void TForm2::resume() {
    if (!world_.game_running) return;
    set_gl_state(world_);
    // The cursor may have travelled while the other level was loading; without this the whole
    // distance would count as one turn.
    const CursorPos at = platform_.cursor_pos();
    mouse_look_->last_mouse_x = at.x;
    mouse_look_->last_mouse_y = at.y;
}

StreamState TForm2::stream_state() const {
    return streamer_ ? streamer_->stream_state : StreamState::starting;
}

void TForm2::FormMouseMove() {
    // The handler is installed before startup creates mouse_look_, so an early move has nothing to
    // turn.
    if (mouse_look_) mouse_look_->FormMouseMove();
}

}  // namespace umo
