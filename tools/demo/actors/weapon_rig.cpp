#include "demo/actors/weapon_rig.h"

#include <cmath>
#include <numbers>

namespace umo::demo::actors {

namespace {

// The hip of the kicking leg, in eye space; the leg hangs down behind the
// shooter until the kick swings it up into view.
constexpr Pose6 kLegRest{0.1, -0.36, 0.14, -20, 0, 0};

std::array<RigPart, kWeaponPartCount> fixed_rig() {
    return {{
        {kFrame, {-0.11, 0.045, -0.2, kBarrelRoll, 0, 0}},
        {kLauf, {0, 0, -0.01, kBarrelRoll, 0, 0}},
        {kLauf, {0.02, 0.02, 0.01, 0, 0, 0}},
        {kLauf2, {0.02, 0.02, -0.005, 0, 0, 0}},
        {kHalter, {0, 0, 0, kFrameRoll, 0, 0}},  // position solved below
        {kSwayPivot, {0, 0, 0.19, 0, kGunYaw, kGunPitch}},
        {kFrame, {-0.06, 0.06, -0.2, 0, 0, 0}},
        {kFrame, {-0.06, 0.06, -0.21, 0, 0, 0}},
        {kSwayPivot, {0, 0, 0.19, 0, kGunYaw, kGunPitch}},
        {kAlways, {0, 0.01, 0, 0, 0, 0}},
        {kGo, {0, 0.01, 0, 2.9, 0, 0}},
        {kShoot, {0, 0.01, -0.02, 0, 0, 0}},
        {kBase, {0, 0.01, 0, 0, 0, 359.5}},
        {kUnderPlayer, {0.06, -0.15, -0.2, 9, 264, 2}},
        {kBase, {-0.01, -0.8, 0.26, -0.1, -0.3, 0}},
        {kUnderPlayer, kLegRest},
    }};
}

Transform chain_to(const std::array<RigPart, kWeaponPartCount>& rig, int32_t k, int32_t stop) {
    Transform t;
    for (int32_t i = k; i != stop && i != kUnderPlayer; i = rig[static_cast<size_t>(i)].parent) {
        t = object_transform(rig[static_cast<size_t>(i)].rest) * t;
    }
    return t;
}

Transform gun_to_base() {
    return rotation_only(rot_y(kGunYaw) * rot_z(kGunPitch));
}

// Places the frame so that the barrel's axis runs through the design's line
// and the drums start at kLaufX.
void solve_frame_position(std::array<RigPart, kWeaponPartCount>& rig) {
    const Transform grip = inverse(gun_to_base()) * chain_to(rig, kHalter, kBase);
    const Rotation frame_turn = rot_x(kFrameRoll);
    const Rotation lauf_turn = grip.rotation * frame_turn * rot_x(kBarrelRoll);
    const realo axis_target{kLaufX, kBarrelAxisY, kBarrelAxisZ};
    const realo lauf_origin = axis_target - lauf_turn * barrel_axis_in_lauf();
    const Pose6& lauf = rig[kLauf].rest;
    const realo in_grip = inverse(grip).point(lauf_origin);
    const realo pos = in_grip - frame_turn * realo{lauf[0], lauf[1], lauf[2]};
    rig[kFrame].rest = {pos.x, pos.y, pos.z, kFrameRoll, 0, 0};
}

}  // namespace

realo barrel_axis_in_lauf() {
    // Solve (I - R) b = o in the y-z plane, R the barrel's roll and o the
    // second copy's offset (0, -0.01).
    const double a = kBarrelRoll * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double det = (1 - c) * (1 - c) + s * s;
    const double oy = 0, oz = -0.01;
    return {0, ((1 - c) * oy - s * oz) / det, (s * oy + (1 - c) * oz) / det};
}

const std::array<RigPart, kWeaponPartCount>& weapon_rig() {
    static const std::array<RigPart, kWeaponPartCount> rig = [] {
        auto r = fixed_rig();
        solve_frame_position(r);
        return r;
    }();
    return rig;
}

Transform part_to_eye(int32_t k) {
    return chain_to(weapon_rig(), k, kUnderPlayer);
}

Transform part_to_gun(int32_t k) {
    return inverse(gun_to_base()) * chain_to(weapon_rig(), k, kBase);
}

}  // namespace umo::demo::actors
