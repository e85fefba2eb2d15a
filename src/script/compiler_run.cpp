#include <iostream>

#include "scene/opcodes.h"
#include "scene/world.h"
#include "script/compiler.h"

namespace umo {

namespace {

constexpr int32_t kBlockStart = op_code("block");
constexpr int32_t kFirstCondition = 101;  // opcodes above 100
constexpr int32_t kFirstAction = 501;     // opcodes above 500

// Counts one level of nesting for as long as a run lasts.
class DepthGuard {
  public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& depth_;
};

}  // namespace

// Blocks begin with opcode 1; a failed condition skips the rest of its block.
// cond_flag is shared with nested runs, which leave it as their last
// instruction did.
void TCompiler::run(int32_t a) {
    const TSkript* skript = world_.skript_at(a);
    if (!skript || run_depth_ >= kMaxRunDepth) return;
    if (run_depth_ == 0) {
        top_script_ = a;
        steps_left_ = kRunBudget;
        level_added_ = false;
    }
    const bool nested = run_depth_ > 0;
    const DepthGuard guard(run_depth_);
    cond_flag = true;
    const size_t n = skript->code.size();
    for (size_t i = 0; i < n; ++i) {
        if (nested && !take_step()) return;
        const Instruction& ins = skript->code[i];
        if (ins[0] == kBlockStart) {
            cond_flag = true;
        } else if (ins[0] >= kFirstAction && cond_flag) {
            execute(ins[0], ins[1], ins[2], ins[3], ins[4]);
        } else if (ins[0] >= kFirstCondition && cond_flag) {
            check(ins[0], ins[1], ins[2], ins[3], ins[4]);
        }
    }
}

bool TCompiler::take_step() {
    // Counted only once the plain budget is spent: most runs never need the sum.
    if (steps_left_ == 0 && !level_added_) {
        level_added_ = true;
        steps_left_ = level_instructions();
    }
    if (steps_left_ > 0) {
        --steps_left_;
        return true;
    }
    if (!budget_noted_) {
        budget_noted_ = true;
        std::cerr << "script " << top_script_ << ": more than " << kRunBudget
                  << " instructions beyond the level's own in the scripts it runs, in one run; the "
                     "rest of them is skipped\n";
    }
    return false;
}

int64_t TCompiler::level_instructions() const {
    int64_t n = 0;
    for (const auto& skript : world_.skripte) n += static_cast<int64_t>(skript->code.size());
    return n;
}

}  // namespace umo
