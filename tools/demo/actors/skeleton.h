#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/actors/mesh.h"
#include "demo/transform.h"

namespace umo::demo::actors {

// A bone: its joint (where it turns) in the bind pose, and its parent.
// Every bone's bind orientation is the identity, so a pose is one turn per
// joint, about the joint, in the parent's turned frame.
struct Bone {
    std::string name;
    int32_t parent;  // -1 for the root
    realo joint;
};

class Skeleton {
  public:
    // Adds a bone; its parent must already be there.
    int32_t add(const std::string& name, int32_t parent, realo joint);
    int32_t find(const std::string& name) const;  // fails for an unknown name
    size_t size() const { return bones_.size(); }
    const Bone& bone(size_t i) const { return bones_[i]; }

  private:
    std::vector<Bone> bones_;
};

// A pose: the root's move, and per bone its turn (degrees about x, y, z in
// the order the renderer turns objects).
struct Pose {
    realo root_offset;
    std::vector<realo> turns;  // one per bone
};

Pose bind_pose(const Skeleton& s);
// Mixes two poses component by component (turns by their angles).
Pose blend(const Pose& a, const Pose& b, double t);

// Each bone's transform from bind-pose space to posed space.
std::vector<Transform> skinning_transforms(const Skeleton& s, const Pose& p);

// A point's binding: up to two bones and the first bone's weight.
struct Binding {
    int32_t bone = 0;
    int32_t other = 0;
    double weight = 1.0;
};

// A mesh in its bind pose with each point's binding.
struct SkinnedMesh {
    Mesh bind;
    std::vector<Binding> bindings;  // one per point
};

// The points moved by their bones' transforms (skinning_transforms).
std::vector<realo> skin_points(const SkinnedMesh& m, const std::vector<Transform>& bones);

}  // namespace umo::demo::actors
