#include "demo/actors/object_file.h"

#include <cmath>

#include "core/random.h"
#include "scene/objekt.h"
#include "writers/level_writers.h"

namespace umo::actors {

int32_t thousandths(double v) {
    return static_cast<int32_t>(std::lround(v * 1000.0));
}

namespace {

realo to_realo(Vec3 v) {
    return {v.x, v.y, v.z};
}

std::vector<realo> to_realos(const std::vector<Vec3>& list) {
    std::vector<realo> out;
    out.reserve(list.size());
    for (const auto& v : list) out.push_back(to_realo(v));
    return out;
}

}  // namespace

std::vector<uint8_t> mesh_object_file(const Mesh& mesh, const Pose6& pos) {
    Random names(1);  // only the record's default name draws from it
    TObjekt o(names);
    o.pos = pos;
    o.texture = 0;
    o.punkte = to_realos(mesh.points);
    o.normals = to_realos(vertex_normals(mesh.points, mesh.faces));
    o.flachnormals = to_realos(face_normals(mesh.points, mesh.faces));
    for (const auto& f : mesh.faces) {
        Face face;
        for (size_t k = 0; k < 3; ++k) {
            face[k] = {f[k].point + 1, thousandths(f[k].uv.s), thousandths(f[k].uv.t)};
        }
        o.flache.push_back(face);
    }
    return write_object_file(o);
}

}  // namespace umo::actors
