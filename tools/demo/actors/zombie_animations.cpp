/*
 * Turns designed key poses into a mesh animation by skinning the zombie's body at each key.
 * zombie_animation fetches the keys of a numbered motion, and zombie_mesh_animation writes the
 * first key and then lets add_segment fill in the way to each later one. Every pose written passes
 * through grounded before zombie_frame computes its points and normals.
 */
#include "demo/actors/zombie_animations.h"

#include <algorithm>
#include <cmath>

#include "core/error.h"
#include "demo/actors/zombie_body.h"
#include "demo/actors/zombie_motions.h"
#include "demo/actors/zombie_poses.h"

namespace umo::demo::actors {

// The normals come from the moved points, while the faces stay those of the bind mesh, so point
// and face order match in every frame.
MeshFrame zombie_frame(const Pose& pose) {
    const ZombieBody& body = zombie_body();
    MeshFrame f;
    f.points = skin_points(body.mesh, skinning_transforms(body.skeleton, pose));
    f.face_normals = face_normals(f.points, body.mesh.bind.faces);
    f.vertex_normals = vertex_normals(f.points, body.mesh.bind.faces);
    return f;
}

Mesh zombie_mesh() {
    Mesh m = zombie_body().mesh.bind;
    m.points = zombie_frame(grounded(stance())).points;
    return m;
}

namespace {

constexpr double kMaxTurnPerStep = 20.0;  // degrees
constexpr int32_t kMaxSteps = 6;

double eased(int32_t fade, double t) {
    switch (fade) {
        case kFadeIn:
            return t * t;
        case kFadeOut:
            return 1 - (1 - t) * (1 - t);
        case kFadeInOut:
            return t <= 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        default:
            return t;
    }
}

// Both poses must hold the same number of turns, since b is read by a's indices.
double widest_turn(const Pose& a, const Pose& b) {
    double w = 0;
    for (size_t i = 0; i < a.turns.size(); ++i) {
        const realo d = b.turns[i] - a.turns[i];
        w = std::max({w, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    }
    return w;
}

void add_segment(std::vector<MeshKey>& out, const DesignKey& from, const DesignKey& to) {
    // A widest turn of 95 degrees gives 4.75, so 5 steps; 130 gives 7, cut to 6. Equal poses still
    // get one step, so the target key is written.
    const auto steps = std::clamp(
        static_cast<int32_t>(std::ceil(widest_turn(from.pose, to.pose) / kMaxTurnPerStep)), 1,
        kMaxSteps);
    // Starts at 1 because the segment before, or the first key, has already written the starting
    // pose.
    for (int32_t j = 1; j <= steps; ++j) {
        const double t = double(j) / steps;
        const Pose p = grounded(blend(from.pose, to.pose, eased(to.fade, t)));
        const auto time = from.time + static_cast<int32_t>(std::lround((to.time - from.time) * t));
        // An undivided segment leaves its easing to the playback. A divided one already has it in
        // the poses, and passing it on would ease every step again.
        out.push_back({time, zombie_frame(p), steps == 1 ? to.fade : kFadeLinear});
    }
}

}  // namespace

TAnimation zombie_mesh_animation(const std::vector<DesignKey>& keys) {
    if (keys.empty()) throw Error("a zombie motion needs keys");
    std::vector<MeshKey> out{{keys[0].time, zombie_frame(grounded(keys[0].pose)), kFadeLinear}};
    for (size_t i = 1; i < keys.size(); ++i) add_segment(out, keys[i - 1], keys[i]);
    return mesh_animation(out);
}

TAnimation zombie_animation(int32_t n) {
    if (n < 1 || n > kZombieAnimationCount) {
        throw Error("no zombie animation Z_" + std::to_string(n));
    }
    return zombie_mesh_animation(zombie_motion(n));
}

}  // namespace umo::demo::actors
