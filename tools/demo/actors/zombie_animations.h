#pragma once

#include <cstdint>
#include <vector>

#include "demo/actors/keyframes.h"
#include "demo/actors/skeleton.h"
#include "scene/animation.h"
#include "scene/fixed_files.h"

namespace umo::demo::actors {

inline constexpr int32_t kZombieAnimationCount = std::ssize(fixed_files::kZombieAnimations);

// A key of a zombie motion as designed: a pose at a time, reached with an
// easing.
struct DesignKey {
    int32_t time;
    Pose pose;
    int32_t fade;
};

// The mesh of the zombie in a pose: points, face and vertex normals.
MeshFrame zombie_frame(const Pose& pose);
// The zombie's mesh file: the figure in its stance, standing on the ground.
// Every frame of its animations has its points and faces.
Mesh zombie_mesh();

// A mesh animation of the zombie through the design keys. Wide turns are cut
// into shorter steps (the playback mixes points in straight lines, which
// would shrink a limb turning far between two keys); each step's pose
// follows the design key's easing, and is put down on the ground.
TAnimation zombie_mesh_animation(const std::vector<DesignKey>& keys);

// Z_n for n = 1 .. 11, in the order of the zombie states that play them:
// walk cycle, three falls (backwards, to the knees and forwards, sideways),
// startled, attack, two deaths while stepping forwards, startled again, two
// knock-backs.
TAnimation zombie_animation(int32_t n);

}  // namespace umo::demo::actors
