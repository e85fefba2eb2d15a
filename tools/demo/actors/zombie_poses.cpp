/*
 * Builds each pose as a short table of joint turns laid over a base pose by posed. The standing
 * and walking poses start from stance or the bind pose, the dead ones from the bind pose with the
 * pelvis tipped over. Nothing here calls mirrored or grounded, so a caller that needs the other
 * side or contact with the ground applies them to the finished pose. All of it relies on the one
 * skeleton of zombie_body, whose bone names the tables must match.
 */
#include "demo/actors/zombie_poses.h"

#include <algorithm>
#include <limits>

#include "demo/actors/zombie_body.h"

namespace umo::demo::actors {

// Works on a copy of base. The names must exist in the zombie's skeleton, because the result of
// find is used as an index directly.
Pose posed(const Pose& base, const std::vector<JointTurn>& turns, realo root) {
    const Skeleton& s = zombie_body().skeleton;
    Pose p = base;
    p.root_offset = p.root_offset + root;
    // A turn replaces the old one, while root above is added. Stride's spine of 14 over stance's
    // 10 therefore gives 14, not 24, and a joint left out keeps the base's turn.
    for (const auto& [name, turn] : turns) p.turns[static_cast<size_t>(s.find(name))] = turn;
    return p;
}

namespace {

// Swaps the suffix, so "arm_l" gives "arm_r"; a name without one, such as "spine", comes back
// unchanged and is its own partner.
std::string other_side(const std::string& name) {
    const auto n = name.size();
    if (n > 2 && name.compare(n - 2, 2, "_l") == 0) return name.substr(0, n - 2) + "_r";
    if (n > 2 && name.compare(n - 2, 2, "_r") == 0) return name.substr(0, n - 2) + "_l";
    return name;
}

}  // namespace

Pose mirrored(const Pose& p) {
    const Skeleton& s = zombie_body().skeleton;
    Pose out = p;
    out.root_offset.x = -p.root_offset.x;
    for (size_t i = 0; i < s.size(); ++i) {
        // Reads from p rather than out, since out is already partly overwritten when the second
        // bone of a pair comes up.
        const realo t = p.turns[static_cast<size_t>(s.find(other_side(s.bone(i).name)))];
        // A reflection through x = 0 keeps turns about x and reverses those about y and z:
        // stance's right arm {-100, 0, 8} becomes a left arm {-100, 0, -8}.
        out.turns[i] = {t.x, -t.y, -t.z};
    }
    return out;
}

// Measures the skinned mesh, not the joints, so the thickness of the body counts. A lowest point
// at -0.3 raises the root by 0.3, one at 0.2 lowers it by 0.2.
Pose grounded(const Pose& p) {
    const ZombieBody& body = zombie_body();
    const auto points = skin_points(body.mesh, skinning_transforms(body.skeleton, p));
    double lowest = std::numeric_limits<double>::max();
    for (const auto& q : points) lowest = std::min(lowest, q.y);
    Pose out = p;
    out.root_offset.y -= lowest;
    return out;
}

// The head's -12 turns back against the forward bend of spine and chest. In each leg the x turns
// cancel (-8 + 14 - 6 and -6 + 12 - 6), which keeps the soles level; change them together.
Pose stance() {
    return posed(bind_pose(zombie_body().skeleton), {{"spine", {10, 0, 0}},
                                                     {"chest", {8, 0, 0}},
                                                     {"head", {-12, 6, 9}},
                                                     {"arm_l", {-92, 0, -6}},
                                                     {"forearm_l", {-12, 0, 0}},
                                                     {"hand_l", {10, 0, 0}},
                                                     {"arm_r", {-100, 0, 8}},
                                                     {"forearm_r", {-6, 0, 0}},
                                                     {"hand_r", {14, 0, 0}},
                                                     {"thigh_l", {-8, 0, 2}},
                                                     {"shin_l", {14, 0, 0}},
                                                     {"foot_l", {-6, 0, 0}},
                                                     {"thigh_r", {-6, 0, -2}},
                                                     {"shin_r", {12, 0, 0}},
                                                     {"foot_r", {-6, 0, 0}}});
}

// Only joints that differ from stance are listed, so chest, head, forearms and hands carry over.
// The step with the other foot is this pose put through mirrored.
Pose stride() {
    return posed(stance(), {{"pelvis", {0, -8, 0}},
                            {"spine", {14, 6, 0}},
                            {"arm_l", {-70, 0, -4}},
                            {"arm_r", {-92, 0, 6}},
                            {"thigh_l", {-30, 0, 2}},
                            {"shin_l", {10, 0, 0}},
                            {"foot_l", {16, 0, 0}},
                            {"thigh_r", {20, 0, -2}},
                            {"shin_r", {24, 0, 0}},
                            {"foot_r", {-30, 0, 0}}});
}

// The right shin's 52 folds the knee so that the swinging foot clears the ground.
Pose passing() {
    return posed(stance(), {{"spine", {12, 0, 0}},
                            {"head", {-10, 0, 12}},
                            {"arm_l", {-76, 0, -6}},
                            {"arm_r", {-82, 0, 8}},
                            {"thigh_l", {-2, 0, 2}},
                            {"shin_l", {6, 0, 0}},
                            {"foot_l", {-4, 0, 0}},
                            {"thigh_r", {-18, 0, -4}},
                            {"shin_r", {52, 0, 0}},
                            {"foot_r", {-10, 0, 0}}});
}

// The root shift has no height, so the body stays at the base's level until grounded is applied.
Pose lying_back() {
    return posed(bind_pose(zombie_body().skeleton),
                 {{"pelvis", {-90, 8, 0}},
                  {"spine", {-4, 0, 0}},
                  {"head", {-8, 35, 0}},
                  {"arm_l", {10, 0, 80}},
                  {"forearm_l", {-25, 0, 0}},
                  {"arm_r", {-5, 0, -95}},
                  {"forearm_r", {-30, 0, 0}},
                  {"thigh_l", {-14, 0, 10}},
                  {"shin_l", {20, 0, 0}},
                  {"foot_l", {-50, 0, 0}},
                  {"thigh_r", {0, 0, -6}},
                  {"shin_r", {6, 0, 0}},
                  {"foot_r", {-60, 0, 0}}},
                 {0, 0, -0.5});
}

// Pelvis turn and root shift have the opposite signs to lying_back, as the body falls the other
// way.
Pose lying_face() {
    return posed(bind_pose(zombie_body().skeleton),
                 {{"pelvis", {90, -6, 0}},
                  {"spine", {4, 0, 0}},
                  {"head", {10, -60, 0}},
                  {"arm_l", {-150, 0, 20}},
                  {"forearm_l", {-20, 0, 0}},
                  {"arm_r", {-20, 0, -30}},
                  {"forearm_r", {-40, 0, 0}},
                  {"thigh_l", {4, 0, 8}},
                  {"shin_l", {8, 0, 0}},
                  {"foot_l", {75, 0, 0}},
                  {"thigh_r", {0, 0, -4}},
                  {"shin_r", {4, 0, 0}},
                  {"foot_r", {80, 0, 0}}},
                 {0, 0, 0.45});
}

// The feet are not listed and keep their bind turns.
Pose lying_side() {
    return posed(bind_pose(zombie_body().skeleton),
                 {{"pelvis", {0, 30, 88}},
                  {"spine", {20, 0, 0}},
                  {"chest", {10, 0, 0}},
                  {"head", {20, 0, -20}},
                  {"arm_l", {-70, 0, -20}},
                  {"forearm_l", {-30, 0, 0}},
                  {"arm_r", {-90, 0, -10}},
                  {"forearm_r", {-20, 0, 0}},
                  {"thigh_l", {-50, 0, 0}},
                  {"shin_l", {70, 0, 0}},
                  {"thigh_r", {-30, 0, 0}},
                  {"shin_r", {50, 0, 0}}},
                 {-0.45, 0, 0});
}

}  // namespace umo::demo::actors
