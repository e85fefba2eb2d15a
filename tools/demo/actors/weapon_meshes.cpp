/*
 * Maps a mesh file number to its builder and pairs the mesh with its part's rest pose from
 * weapon_rig. Meshes built in gun space are converted to the part's frame first; barrel, drum and
 * leg are taken as they come.
 */
#include "demo/actors/weapon_meshes.h"

#include "core/error.h"
#include "demo/actors/hands.h"
#include "demo/actors/revolver_parts.h"
#include "demo/actors/weapon_rig.h"

namespace umo::demo::actors {

namespace {

// A mesh made in gun space, moved into part k's own frame.
WeaponMeshFile from_gun_space(const Mesh& mesh, int32_t k) {
    // The inverse cancels the part's rest placement, so at rest the mesh lands where it was drawn
    // in gun space; both values come from the same rig and must stay in step.
    return {transformed(mesh, inverse(part_to_gun(k))), weapon_rig()[static_cast<size_t>(k)].rest};
}

WeaponMeshFile in_own_frame(const Mesh& mesh, int32_t k) {
    return {mesh, weapon_rig()[static_cast<size_t>(k)].rest};
}

}  // namespace

WeaponMeshFile weapon_mesh_file(int32_t n) {
    switch (n) {
        case 1:
            return in_own_frame(barrel_mesh(), kLauf);
        case 2:
            return in_own_frame(drum_mesh(), kTrommel1);
        case 3:
            return from_gun_space(frame_mesh(), kFrame);
        case 4:
            return from_gun_space(grip_mesh(), kHalter);
        case 5:
            return from_gun_space(screw_mesh(), kScrew1);
        case 6:
            return from_gun_space(right_hand_mesh(), kHand);
        case 7:
            return from_gun_space(left_hand_mesh(), kHand2);
        case 8:
            return in_own_frame(leg_mesh(), kLeg);
        default:
            throw Error("no weapon mesh G_" + std::to_string(n));
    }
}

}  // namespace umo::demo::actors
