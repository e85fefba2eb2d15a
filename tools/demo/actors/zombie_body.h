#pragma once

#include "demo/actors/skeleton.h"

namespace umo::demo::actors {

// The zombie: a low-poly figure 1.1 high with its origin between its feet,
// facing +z, its left towards +x, built from tubes (torso, head, arms, hands,
// legs) and boxes (feet) bound to a skeleton of sixteen bones. The bind pose
// stands straight with the arms hanging.
struct ZombieBody {
    Skeleton skeleton;
    SkinnedMesh mesh;
};

const ZombieBody& zombie_body();

inline constexpr double kZombieHeight = 1.1;

}  // namespace umo::demo::actors
