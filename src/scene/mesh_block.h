#pragma once

#include "core/binary_reader.h"
#include "scene/objekt.h"

namespace umo {

// The mesh block shared by object files and the game file's object records:
// points, vertex normals, face normals, corner counts and faces.
void read_mesh_block(BinaryReader& in, TObjekt& o);

// A list of points: int32 count, then count x 3 doubles.
void read_points(BinaryReader& in, std::vector<realo>& out, const char* what);

// A list of int32: count, then the values.
void read_ints(BinaryReader& in, std::vector<int32_t>& out, const char* what);

// A list of point frames: count, then per frame a point list.
void read_frames(BinaryReader& in, std::vector<std::vector<realo>>& frames, const char* what);

}  // namespace umo
