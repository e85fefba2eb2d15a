#include "app/watched_game.h"

#include <iostream>
#include <utility>

#include "app/form2.h"
#include "platform/forwarding_platform.h"
#include "scene/world.h"

namespace umo {

namespace {

// The files are looked at every this many idle passes: four times a second
// at sixty frames.
constexpr int kPassesPerLook = 15;
// While no level plays, each idle pass waits this long for messages.
constexpr int32_t kIdleWaitMs = 16;

}  // namespace

// The platform the levels see: it keeps the handlers each level installs, so
// that a level that fails to load can hand them back to the one before, and
// puts its own idle pass (which looks at the files) in front of the level's.
class WatchedGame::Seam : public ForwardingPlatform {
  public:
    Seam(Platform& inner, WatchedGame& game) : ForwardingPlatform(inner), game_(game) {}

    struct Handlers {
        Handler mouse_move, paint;
        IdleHandler idle;
    };
    Handlers handlers;

    void set_mouse_move_handler(Handler h) override {
        handlers.mouse_move = std::move(h);
        if (!handlers.mouse_move) return inner_.set_mouse_move_handler(nullptr);
        inner_.set_mouse_move_handler([this] { handlers.mouse_move(); });
    }
    void set_paint_handler(Handler h) override {
        handlers.paint = std::move(h);
        if (!handlers.paint) return inner_.set_paint_handler(nullptr);
        inner_.set_paint_handler([this] { handlers.paint(); });
    }
    void set_idle_handler(IdleHandler h) override {
        handlers.idle = std::move(h);
        // Inside an idle pass the handler running is this one's own, which
        // stays; the platform beneath must not replace it while it runs.
        if (in_idle_) return;
        if (!handlers.idle) return inner_.set_idle_handler(nullptr);
        inner_.set_idle_handler([this](bool& done) {
            in_idle_ = true;
            game_.idle(done);
            in_idle_ = false;
        });
    }
    // Puts back handlers kept before: each is installed again below.
    void restore(Handlers kept) {
        set_mouse_move_handler(std::move(kept.mouse_move));
        set_paint_handler(std::move(kept.paint));
        set_idle_handler(std::move(kept.idle));
    }

  private:
    WatchedGame& game_;
    bool in_idle_ = false;
};

WatchedGame::WatchedGame(Platform& platform, std::string game_dir, RuntimeOptions options,
                         std::function<void(TForm2&)> prepare)
    : game_dir_(std::move(game_dir)),
      options_(std::move(options)),
      prepare_(std::move(prepare)),
      seam_(std::make_unique<Seam>(platform, *this)),
      files_(game_dir_),
      form_(std::make_unique<TForm2>(*seam_, game_dir_, options_)) {}

WatchedGame::~WatchedGame() = default;

void WatchedGame::start() {
    if (prepare_) prepare_(*form_);
    form_->FormCreate();
}

void WatchedGame::idle(bool& done) {
    if (++passes_ % kPassesPerLook == 0 && files_.replaced()) reload();
    if (seam_->handlers.idle) seam_->handlers.idle(done);
    // A level that did not start draws no frames; its files are still
    // looked at, between waits for messages.
    if (!form_->world().game_running) {
        done = false;
        seam_->wait_with_messages(kIdleWaitMs);
    }
}

void WatchedGame::reload() {
    Seam::Handlers kept = seam_->handlers;
    auto next = std::make_unique<TForm2>(*seam_, game_dir_, options_);
    if (prepare_) prepare_(*next);
    next->reuse_window();
    next->FormCreate();
    if (!next->world().game_running) {
        // Its message has been shown; the level before plays on.
        next->finish_streaming();
        next->release_gl();
        next.reset();
        seam_->restore(std::move(kept));
        form_->resume();
        return;
    }
    next->take_view_of(*form_);
    form_->finish_streaming();
    form_->release_gl();
    form_ = std::move(next);
    std::cout << "umo-runtime: " << game_dir_ << ": the level was loaded again" << std::endl;
}

}  // namespace umo
