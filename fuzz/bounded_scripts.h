#pragma once

#include <memory>
#include <vector>

#include "scene/skript.h"

namespace umo::fuzz {

// Until the interpreter bounds the work of one top-level run, scripts that
// run other scripts twice or more fan out beyond any time limit (two runs per
// script and 64 levels of nesting make 2^64 runs). Keeping only the first
// "run script" action of each script leaves a chain of at most 64 runs.
inline void keep_one_run_per_script(std::vector<std::unique_ptr<TSkript>>& skripte) {
    constexpr int32_t kRunScript = 530;
    for (auto& s : skripte) {
        bool seen = false;
        for (Instruction& ins : s->code) {
            if (ins[0] != kRunScript) continue;
            if (seen) ins[0] = 0;
            seen = true;
        }
    }
}

}  // namespace umo::fuzz
