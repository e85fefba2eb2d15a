/*
 * Holds a bone hierarchy and bends a mesh with it. Poses, made by bind_pose or mixed by blend, go
 * through skinning_transforms to give one matrix per bone, which skin_points applies to the
 * bind-pose points. Bone indices link all of these, so pose, transforms and bindings must belong
 * to the same skeleton.
 */
#include "demo/actors/skeleton.h"

#include "core/error.h"

namespace umo::demo::actors {

int32_t Skeleton::add(const std::string& name, int32_t parent, realo joint) {
    // Keeps parents at lower indices than their children, which skinning_transforms relies on; a
    // negative parent passes as a root.
    if (parent >= static_cast<int32_t>(bones_.size()))
        throw Error("bone " + name + " before its parent");
    bones_.push_back({name, parent, joint});
    return static_cast<int32_t>(bones_.size()) - 1;
}

int32_t Skeleton::find(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int32_t>(i);
    }
    throw Error("no bone named " + name);
}

Pose bind_pose(const Skeleton& s) {
    return {{}, std::vector<realo>(s.size())};
}

Pose blend(const Pose& a, const Pose& b, double t) {
    // Starting from a's turns keeps a's value for bones b lacks. Angles mix as plain numbers: 350
    // and 10 meet at 180, not 0.
    Pose out{lerp(a.root_offset, b.root_offset, t), a.turns};
    for (size_t i = 0; i < out.turns.size() && i < b.turns.size(); ++i) {
        out.turns[i] = lerp(a.turns[i], b.turns[i], t);
    }
    return out;
}

std::vector<Transform> skinning_transforms(const Skeleton& s, const Pose& p) {
    // Bones come after their parents, so one pass places them all.
    std::vector<Transform> posed(s.size());
    std::vector<Transform> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const Bone& b = s.bone(i);
        const Transform turn{rot_xyz(p.turns[i]), b.joint};
        if (b.parent < 0) {
            posed[i] = translation(p.root_offset) * turn;
        } else {
            const Bone& parent = s.bone(static_cast<size_t>(b.parent));
            posed[i] = posed[static_cast<size_t>(b.parent)] * translation(b.joint - parent.joint) *
                       rotation_only(turn.rotation);
        }
        // Bind points are first made relative to the joint, since posed[i] carries the origin to
        // the joint's posed place.
        out[i] = posed[i] * translation(b.joint * -1.0);
    }
    return out;
}

std::vector<realo> skin_points(const SkinnedMesh& m, const std::vector<Transform>& bones) {
    std::vector<realo> out;
    out.reserve(m.bind.points.size());
    for (size_t i = 0; i < m.bind.points.size(); ++i) {
        const Binding& b = m.bindings[i];
        const realo p = m.bind.points[i];
        const realo a = bones[static_cast<size_t>(b.bone)].point(p);
        const realo c = bones[static_cast<size_t>(b.other)].point(p);
        // Weight 1 gives bone alone and 0.75 leaves a quarter to other, whose index must be valid
        // even at weight 1.
        out.push_back(lerp(c, a, b.weight));
    }
    return out;
}

}  // namespace umo::demo::actors
