/*
 * Copies a mesh into an object record, computes both kinds of normals from its geometry and
 * serializes the result.
 */
#include "demo/actors/object_file.h"

#include "core/random.h"
#include "demo/mesh.h"
#include "scene/objekt.h"
#include "writers/level_writers.h"

namespace umo::demo::actors {

std::vector<uint8_t> mesh_object_file(const Mesh& mesh, const Pose6& pos) {
    Random names(1);  // only the record's default name draws from it
    TObjekt o(names);
    o.pos = pos;
    o.texture = 0;
    o.punkte = mesh.points;
    o.normals = vertex_normals(mesh.points, mesh.faces);
    o.flachnormals = face_normals(mesh.points, mesh.faces);
    for (const auto& f : mesh.faces) {
        Face face;
        // Mesh corners count points from 0 and the record counts from 1, hence the + 1.
        for (size_t k = 0; k < 3; ++k) face[k] = corner(f[k].point + 1, f[k].uv.s, f[k].uv.t);
        o.flache.push_back(face);
    }
    return write_object_file(o);
}

}  // namespace umo::demo::actors
