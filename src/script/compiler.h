#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

class AudioDevice;
class Platform;
class TORender;
struct World;

// The event-script interpreter: runs the level's scripts over the world.
class TCompiler {
  public:
    // Reads messages.txt from the program's directory; fails with the
    // file-open error when it cannot.
    TCompiler(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
              const std::string& program_dir);

    std::vector<std::string> messages;  // the lines of messages.txt, shown by index
    // The flag a block's conditions set; actions run only while it holds.
    bool cond_flag = false;

    void run(int32_t a);
    void check(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    void execute(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);

    // Deepest nesting of script runs (a script that runs itself stops there).
    static constexpr int kMaxRunDepth = 64;
    // Instructions the nested runs of one run from outside may step through
    // beyond the level's own: depth alone does not bound the work, since a
    // script that runs itself twice would take 2^64 runs. The outside run's
    // own instructions are never counted, and the budget grows by the number
    // of instructions of all the level's scripts, so a run that runs each
    // script once fits whatever their length. Past it the nested runs are
    // skipped; the next run from outside has the whole budget again.
    static constexpr int64_t kRunBudget = 100000;

  private:
    // Takes one step of a nested run from the budget; false, and noted once,
    // when none is left.
    bool take_step();
    int64_t level_instructions() const;

    World& world_;
    Platform& platform_;
    TORender& orender_;
    AudioDevice& audio_;
    int run_depth_ = 0;
    int32_t top_script_ = 0;  // the script of the run from outside
    int64_t steps_left_ = 0;
    bool level_added_ = false;  // the level's instructions joined the budget
    bool budget_noted_ = false;
};

}  // namespace umo
