#pragma once

#include <cstdint>

#include "scene/animation.h"
#include "scene/fixed_files.h"

namespace umo::demo::actors {

inline constexpr int32_t kWeaponAnimationCount = std::ssize(fixed_files::kWeaponAnimations);

// The weapon's animation G_n (n = 1 .. 12) on the part the game module names
// for it. Every one starts and ends at that part's rest pose:
//  1 idle breathing (repeats), 2 walking bob (played back and forth),
//  3 shot recoil, 4 .. 8 the reload on grip, barrel, base and both hands,
//  9 crouched walking, 10 the kicking leg, 11 the gun moving aside for the
//  kick, 12 lowering the gun and raising it again (for level scripts).
TAnimation weapon_animation(int32_t n);

// The part an animation moves (a WeaponPartIndex), for n = 1 .. 12.
int32_t weapon_animation_target(int32_t n);

}  // namespace umo::demo::actors
