#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/transform.h"

namespace umo::demo::actors {

// A texture coordinate as GL takes it: s to the right, t upwards, 0..1
// across the image.
struct Uv {
    double s = 0, t = 0;
};

struct MeshCorner {
    int32_t point = 0;  // 0-based into Mesh::points
    Uv uv;
};

using MeshFace = std::array<MeshCorner, 3>;

// A triangle mesh under construction: points, and faces whose corners carry
// their own texture coordinates (so a point may sit on a texture seam).
// Fronts wind counter-clockwise, as GL culls.
struct Mesh {
    std::vector<realo> points;
    std::vector<MeshFace> faces;

    int32_t add_point(realo p);
    void add_triangle(MeshCorner a, MeshCorner b, MeshCorner c);
    // Adds the triangle with its corners ordered so its front faces along
    // outward.
    void add_triangle_facing(MeshCorner a, MeshCorner b, MeshCorner c, realo outward);
    // A quad a, b, c, d (in order around its edge) as two triangles.
    void add_quad_facing(MeshCorner a, MeshCorner b, MeshCorner c, MeshCorner d, realo outward);
};

realo face_normal(const std::vector<realo>& points, const MeshFace& face);
std::vector<realo> face_normals(const std::vector<realo>& points,
                                const std::vector<MeshFace>& faces);
// Per point, the area-weighted mean of the normals of the faces that use it;
// points that share no face keep a zero normal.
std::vector<realo> vertex_normals(const std::vector<realo>& points,
                                  const std::vector<MeshFace>& faces);

Mesh transformed(const Mesh& mesh, const Transform& t);
void append(Mesh& into, const Mesh& part);

}  // namespace umo::demo::actors
