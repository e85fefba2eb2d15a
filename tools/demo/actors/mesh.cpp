/*
 * Builds triangle meshes and derives their normals. Corners refer to points by index, so points
 * are added first and merging two meshes has to shift the indices. Winding decides which side is
 * the front, and the facing variants choose it from an outward direction.
 */
#include "demo/actors/mesh.h"

#include <cstddef>

namespace umo::demo::actors {

int32_t Mesh::add_point(realo p) {
    points.push_back(p);
    return static_cast<int32_t>(points.size()) - 1;
}

void Mesh::add_triangle(MeshCorner a, MeshCorner b, MeshCorner c) {
    faces.push_back({a, b, c});
}

void Mesh::add_triangle_facing(MeshCorner a, MeshCorner b, MeshCorner c, realo outward) {
    const MeshFace face{a, b, c};
    // Swapping b and c reverses the winding, and each corner takes its texture coordinate along. A
    // triangle without area has a zero normal and keeps the given order.
    if (dot(face_normal(points, face), outward) < 0) {
        faces.push_back({a, c, b});
    } else {
        faces.push_back(face);
    }
}

void Mesh::add_quad_facing(MeshCorner a, MeshCorner b, MeshCorner c, MeshCorner d, realo outward) {
    // Split along the diagonal from a to c; each half is oriented on its own.
    add_triangle_facing(a, b, c, outward);
    add_triangle_facing(a, c, d, outward);
}

namespace {

realo area_normal(const std::vector<realo>& points, const MeshFace& face) {
    const realo a = points[static_cast<size_t>(face[0].point)];
    const realo b = points[static_cast<size_t>(face[1].point)];
    const realo c = points[static_cast<size_t>(face[2].point)];
    // Left unnormalized: the length is twice the triangle's area, which is what weights the sum in
    // vertex_normals. Legs of 1 and 2 at a right angle give length 2.
    return cross(b - a, c - a);
}

}  // namespace

realo face_normal(const std::vector<realo>& points, const MeshFace& face) {
    return normalized(area_normal(points, face));
}

std::vector<realo> face_normals(const std::vector<realo>& points,
                                const std::vector<MeshFace>& faces) {
    std::vector<realo> out;
    out.reserve(faces.size());
    for (const auto& f : faces) out.push_back(face_normal(points, f));
    return out;
}

std::vector<realo> vertex_normals(const std::vector<realo>& points,
                                  const std::vector<MeshFace>& faces) {
    std::vector<realo> sum(points.size());
    for (const auto& f : faces) {
        const realo n = area_normal(points, f);
        for (const auto& corner : f) {
            realo& s = sum[static_cast<size_t>(corner.point)];
            s = s + n;
        }
    }
    for (auto& n : sum) n = normalized(n);
    return sum;
}

Mesh transformed(const Mesh& mesh, const Transform& t) {
    Mesh out = mesh;
    // Faces stay as they are, since a rigid transform keeps the winding.
    for (auto& p : out.points) p = t.point(p);
    return out;
}

void append(Mesh& into, const Mesh& part) {
    // Read before the insert, while it still equals the index of part's first point: with 8 points
    // present, corner 0 becomes 8.
    const auto base = static_cast<int32_t>(into.points.size());
    into.points.insert(into.points.end(), part.points.begin(), part.points.end());
    for (auto face : part.faces) {
        for (auto& corner : face) corner.point += base;
        into.faces.push_back(face);
    }
}

}  // namespace umo::demo::actors
