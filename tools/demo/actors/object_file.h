#pragma once

#include <cstdint>
#include <vector>

#include "demo/actors/mesh.h"

namespace umo::demo::actors {

// The object file of a mesh at the given pos (position, rotation): points,
// a vertex normal per point, a face normal per face, corners with their
// texture coordinates in thousandths.
std::vector<uint8_t> mesh_object_file(const Mesh& mesh, const Pose6& pos);

}  // namespace umo::demo::actors
