#pragma once

#include <array>
#include <cstddef>

#include "render/view_frustum.h"

namespace umo {

struct TObjekt;

// What vollRender sends for an object, as far as leaving it out needs: where
// its triangles lie and what it leaves current for whatever is drawn next.
struct DrawnShape {
    // At least one triangle is sent (faces whose corners name missing points
    // are not).
    bool has_faces = false;
    // The points sent, in the object's coordinates, as GL receives them.
    Box box;
    // The largest magnitude of a coordinate among them.
    double magnitude = 0;
    // The last face sent (when has_faces): what follows it depends on more
    // than the mesh's points and faces.
    size_t last_face = 0;
    // The last normal sent, if any.
    bool leaves_normal = false;
    std::array<float, 3> normal{};
    // The last corner's texture coordinate, sent on units 1 to 3 (when
    // has_faces).
    std::array<float, 2> texcoord{};
};

// The shape of o's mesh as it stands.
DrawnShape measure_shape(const TObjekt& o);

// Sets what s leaves current from its last face as o stands: its normals,
// lighting and texture coordinates, which may change while the points and
// faces that box, magnitude and last face come from stay.
void note_last_face(const TObjekt& o, DrawnShape& s);

}  // namespace umo
