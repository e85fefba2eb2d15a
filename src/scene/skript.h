#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace umo {

// One instruction: opcode, target, amount, distance, an unused fifth value.
using Instruction = std::array<int32_t, 5>;

// An event script.
struct TSkript {
    std::vector<Instruction> code;  // blocks: opcode 1, its conditions, then its actions
};

}  // namespace umo
