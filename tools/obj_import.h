#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scene/objekt.h"

namespace umo {

// How an imported model is placed.
struct ObjPlacement {
    // Every point is multiplied by it (greater than 0).
    double scale = 1.0;
    // The object's position.
    std::array<double, 3> at{};
    // The model was made with z up (as many modellers do): it is turned about
    // x so that its z becomes y, its y -z, before it is scaled.
    bool z_up = false;
};

// A kind of line the object cannot show: the first line it was seen on and
// how many lines of that kind the file has.
struct ObjUnused {
    size_t line = 0;
    std::string what;
    size_t count = 0;
};

struct ObjImport {
    TObjekt object;
    std::vector<ObjUnused> unused;
};

// Makes an object from a Wavefront OBJ model, as real modellers write it:
// "v", "vt", "vn" and "f" lines with "v", "v/vt", "v//vn" and "v/vt/vn"
// corners, polygons of any size (made triangles as a fan, in the file's
// winding), negative indices counting back from the last element so far.
// Texture coordinates become the corners' s and t in thousandths (corners
// without one get the runtime's import's 0.5, 5); normals come from "vn", per
// face and per point, or are computed from the faces where the file gives none.
// "o", "g", "s", "mtllib" and "usemtl" lines only group and name, and are
// read past. Fails with an error naming filename and the line when a line
// cannot be read or names an element the file does not have.
ObjImport import_obj(std::string_view text, const std::string& filename,
                     const ObjPlacement& placement);

}  // namespace umo
