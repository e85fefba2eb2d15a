#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/actors/mesh.h"

namespace umo::demo::actors {

// One of the weapon's mesh files G_1 .. G_8: its mesh in the frame of the
// part that loads it, and the pos the file carries.
struct WeaponMeshFile {
    Mesh mesh;
    Pose6 pos;
};

// G_n for n = 1 .. 8.
WeaponMeshFile weapon_mesh_file(int32_t n);

}  // namespace umo::demo::actors
