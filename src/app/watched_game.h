#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/level_files.h"
#include "app/runtime_args.h"

namespace umo {

class Platform;
class TForm2;

// Plays the level of a game directory and loads it again in place whenever
// its files are replaced (as umo-tool build and pack replace them): the window
// stays, and the player keeps their place and view. A level that fails to
// load shows its message, and the one before plays on.
class WatchedGame {
  public:
    // Each level plays with options; prepare readies it before its start-up
    // (the random seed).
    WatchedGame(Platform& platform, std::string game_dir, RuntimeOptions options,
                std::function<void(TForm2&)> prepare);
    ~WatchedGame();
    WatchedGame(const WatchedGame&) = delete;
    WatchedGame& operator=(const WatchedGame&) = delete;

    // Starts the first level, as the window's create handler does.
    void start();
    // The level playing now.
    TForm2& form() { return *form_; }

  private:
    class Seam;

    void idle(bool& done);
    void reload();

    std::string game_dir_;
    RuntimeOptions options_;
    std::function<void(TForm2&)> prepare_;
    std::unique_ptr<Seam> seam_;
    LevelFiles files_;
    std::unique_ptr<TForm2> form_;
    int passes_ = 0;
};

}  // namespace umo
