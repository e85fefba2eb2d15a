#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/actors/mesh.h"

namespace umo::actors {

// The object file of a mesh at the given pos (position, rotation): points,
// a vertex normal per point, a face normal per face, corners with their
// texture coordinates in thousandths.
std::vector<uint8_t> mesh_object_file(const Mesh& mesh, const Pose6& pos);

// A texture coordinate in thousandths, as faces store it.
int32_t thousandths(double v);

}  // namespace umo::actors
