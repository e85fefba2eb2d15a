#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace umo {

class AudioDevice;
class Platform;
class TORender;
struct World;

// The game file loader and the event-script interpreter. Its methods live
// with their subject: loadit with start-up (app/), run/check/execute with the
// interpreter (script/), buildlist/buildtextures with the renderer (render/).
class TCompiler {
  public:
    // Reads messages.txt from the program's directory; fails with the
    // file-open error when it cannot.
    TCompiler(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
              std::string program_dir);

    std::vector<std::string> messages;
    bool active = false;

    // The loading screen's label: the shell shows text and waits ms while the
    // window repaints. Not set, loading shows nothing.
    std::function<void(const std::string& text, int32_t wait_ms)> progress;

    // Reads the game file into the world, loads its images and sounds, and
    // with a texture pack ends with buildtextures. Returns the highest sector
    // of the level's objects, which only the streaming reads.
    int32_t loadit(const std::string& filename);

    void run(int32_t a);
    void check(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    void execute(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);

    // Display lists of every listed level object (the player never gets one).
    void buildlist();
    // Loads the images of the texture pack (textures.ums).
    void buildtextures();

    const std::string& program_dir() const { return program_dir_; }

    // Deepest nesting of script runs (a script that runs itself stops there).
    static constexpr int kMaxRunDepth = 64;
    // Instructions one run from outside the interpreter may step through,
    // those of its nested runs included. Depth alone does not bound the work:
    // a script that runs itself twice would take 2^64 runs. Past this the rest
    // of the run is skipped; the next run has the whole budget again.
    static constexpr int64_t kRunBudget = 100000;

  private:
    void show_progress(const std::string& text, int32_t wait_ms);
    // Takes one step of the budget; false, and noted once, when none is left.
    bool take_step();

    World& world_;
    Platform& platform_;
    TORender& orender_;
    AudioDevice& audio_;
    std::string program_dir_;
    int run_depth_ = 0;
    int32_t top_script_ = 0;  // the script of the run from outside
    int64_t steps_left_ = 0;
    bool budget_noted_ = false;
};

}  // namespace umo
