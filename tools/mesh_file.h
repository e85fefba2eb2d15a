#pragma once

#include <string>
#include <vector>

#include "scene/objekt.h"

namespace umo {

// Gives o the mesh (points, normals, faces) of an object file (.umo) or an
// OBJ model (.obj, read as import-obj reads it), every point multiplied by
// scale. Lines of an OBJ file that the object cannot show are added to
// notes. Fails with an Error naming the file.
void load_mesh_file(const std::string& path, double scale, TObjekt& o,
                    std::vector<std::string>* notes);

}  // namespace umo
