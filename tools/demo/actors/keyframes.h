#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/transform.h"
#include "scene/animation.h"

namespace umo::demo::actors {

// Easings of the segment that ends at a key, as the playback knows them.
inline constexpr int32_t kFadeLinear = 0;
inline constexpr int32_t kFadeIn = 1;     // slow start
inline constexpr int32_t kFadeOut = 3;    // slow end
inline constexpr int32_t kFadeInOut = 4;  // slow at both ends

// A transform key: its time in milliseconds, the pose, and the easing of
// the segment that arrives at it.
struct PoseKey {
    int32_t time;
    Pose6 pos;
    int32_t fade;
};

// One pose of a mesh: a point per vertex, a normal per face, a normal per
// vertex.
struct MeshFrame {
    std::vector<realo> points, face_normals, vertex_normals;
};

struct MeshKey {
    int32_t time;
    MeshFrame frame;
    int32_t fade;
};

// Animations from keys given in rising time order, the first at 0. They are
// stored as the files hold them: the last key first, so keys[0] is the
// length and the list ends at 0. Fails when the times do not rise from 0.
TAnimation transform_animation(const std::vector<PoseKey>& keys);
TAnimation mesh_animation(const std::vector<MeshKey>& keys);

}  // namespace umo::demo::actors
