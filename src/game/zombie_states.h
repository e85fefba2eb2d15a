#pragma once

#include <cstdint>

namespace umo::zombie {

// A zombie's state (TObjekt::stage).
enum Stage : int32_t {
    idle = 0,
    walking = 1,
    dying_a = 2,
    dead = 3,
    dying_b = 4,
    dying_c = 5,
    startled_a = 6,
    attacking = 7,
    dying_forward_a = 8,
    dying_forward_b = 9,
    startled_b = 10,
    kicked_a = 11,
    kicked_b = 12,
};

// hp as the sub-state of dying.
constexpr int32_t killed = 0;
constexpr int32_t dying_hp = -10;
constexpr int32_t dead_hp = -20;

// Milliseconds from since to now on the wrapping 32-bit tick counter.
inline int32_t elapsed(int32_t now, int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(since));
}

// The tick count ms milliseconds before now.
inline int32_t ticks_before(int32_t now, int32_t ms) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(ms));
}

}  // namespace umo::zombie
