#pragma once

#include <array>
#include <cstdint>

#include "demo/transform.h"

namespace umo::demo::actors {

// The sixteen weapon parts as the game module assembles them. The player
// object (named "Camera") cancels the camera transform, so parts hung under
// it live in eye space: x right, y up, looking down -z.
enum WeaponPartIndex : int32_t {
    kLauf = 0,      // barrel (G_1), pivot of the drums
    kLauf2 = 1,     // second copy of the barrel mesh
    kTrommel1 = 2,  // drum (G_2)
    kTrommel2 = 3,  // second copy of the drum
    kFrame = 4,     // frame (G_3)
    kHalter = 5,    // grip (G_4)
    kScrew1 = 6,    // small part (G_5)
    kScrew2 = 7,
    kHand = 8,  // right hand (G_6)
    kSwayPivot = 9,
    kAlways = 10,
    kGo = 11,
    kShoot = 12,
    kBase = 13,
    kHand2 = 14,  // left hand (G_7)
    kLeg = 15,    // leg (G_8)
    kWeaponPartCount = 16
};

inline constexpr int32_t kUnderPlayer = -1;

struct RigPart {
    int32_t parent;  // weapon part, or kUnderPlayer
    Pose6 rest;      // position and rotation at rest
};

// Every part's rest pose: the fixed values of the assembly, and where the
// assembly keeps a mesh file's own values, the values our files carry.
const std::array<RigPart, kWeaponPartCount>& weapon_rig();

// Part k's local frame into eye space, at rest.
Transform part_to_eye(int32_t k);
// Part k's local frame into gun space, at rest: G_Base's frame turned by
// kGunYaw and kGunPitch, so that x runs along the barrel towards the shooter, y up and z to
// the left of the gun.
Transform part_to_gun(int32_t k);

// The barrel's axis in the barrel part's own frame: the one line that the
// second copy of the barrel (turned by the barrel's roll) maps onto itself,
// so the two copies coincide.
realo barrel_axis_in_lauf();

// Where the design puts the gun, in gun space.
inline constexpr double kBarrelAxisY = 0.103;
inline constexpr double kBarrelAxisZ = -0.055;
inline constexpr double kLaufX = -0.097;   // front face of the drums
inline constexpr double kBarrelRoll = 60;  // G_1's rotation about x
inline constexpr double kFrameRoll = 61;   // G_3's: turns the drum pair under the barrel
// G_4's and G_6's turns about y and z: point the barrel along the view
// rather than off to the upper right, so the shooter sees the gun's left side
// and top, not only its back.
inline constexpr double kGunYaw = 12;
inline constexpr double kGunPitch = 6;

}  // namespace umo::demo::actors
