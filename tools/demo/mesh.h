#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "scene/types.h"

namespace umo::demo {

// A triangle mesh in the object file's own terms: points with one normal
// each, one normal per face, faces whose corners count points from 1 and carry
// texture coordinates in thousandths. Fronts wind counter-clockwise seen from
// outside, as GL culls.
struct Mesh {
    std::vector<realo> punkte;
    std::vector<realo> normals;
    std::vector<realo> flachnormals;
    std::vector<Face> flache;

    // Returns the new point's number (counted from 1).
    int32_t add_point(realo p, realo normal);
    // A face whose normal follows from its corners' winding.
    void add_face(Corner a, Corner b, Corner c);
    // A face wound so that its front looks along outward.
    void add_face_facing(Corner a, Corner b, Corner c, realo outward);
    void translate(realo d);
    // Every point's normal becomes the area-weighted mean of its faces' normals.
    void smooth_normals();
};

// A corner from a texture coordinate in repeats (stored as thousandths).
Corner corner(int32_t point, double s, double t);

// Texture coordinates as a function of the world position: s = p·s_axis + s0,
// t = p·t_axis + t0; the axes' lengths are repeats per unit.
struct TexAxes {
    realo s_axis;
    realo t_axis;
    double s0 = 0;
    double t0 = 0;
};

// The rectangle origin, origin + u, origin + u + v, origin + v, split into
// cells no larger than cell (so that per-vertex lighting shows across it),
// with its front along u × v.
void add_grid(Mesh& m, realo origin, realo u, realo v, double cell, const TexAxes& tex);

// The faces over a grid of points given row after row, columns + 1 to a row
// and rows + 1 rows, with their texture coordinates in repeats: two faces to
// a cell, wound alike in every cell. Fails when the lists do not fit the grid.
void add_grid_faces(Mesh& m, const std::vector<int32_t>& points,
                    const std::vector<std::pair<double, double>>& st, int32_t columns,
                    int32_t rows);

enum BoxFaces : unsigned {
    kPosX = 1,
    kNegX = 2,
    kPosY = 4,
    kNegY = 8,
    kPosZ = 16,
    kNegZ = 32,
    kAllFaces = 63,
};

// An axis-aligned box between lo and hi, seen from outside; each face is
// mapped on its own plane, repeat units to one texture, upright on the sides.
void add_box(Mesh& m, realo lo, realo hi, double repeat, double cell, unsigned faces = kAllFaces);
// The same box seen from inside (a shell around the viewer).
void add_inner_box(Mesh& m, realo lo, realo hi, double repeat, double cell);

// A smooth surface of revolution about the vertical through base: profile
// holds (radius, height) pairs from the bottom up. s runs once around, t
// along the profile in t_repeat repeats.
void add_lathe(Mesh& m, realo base, const std::vector<std::pair<double, double>>& profile,
               int32_t segments, double t_repeat);

void add_sphere(Mesh& m, realo centre, double radius, int32_t rings, int32_t segments);

}  // namespace umo::demo
