#pragma once

#include <cstddef>
#include <string>

#include "json/json_io.h"
#include "scene/game_file.h"

namespace umo {

// Writes the mesh of every object of g that has one (points, normals or
// faces) to an object file of its own in mesh_dir, named by the object's index
// and name, and turns the object's JSON in level (as game_file_json made it)
// into one that names that file by "mesh", relative to json_path's folder,
// with the object's other fields as they were: build of the JSON then gives
// the same game file, and the JSON stays small enough to read. Returns how
// many files it wrote.
size_t split_meshes(const GameFile& g, Json& level, const std::string& json_path,
                    const std::string& mesh_dir);

}  // namespace umo
