/*
 * Turns simple shapes into points and triangles appended to a Mesh. Flat pieces go from the boxes
 * through add_grid and add_grid_faces to add_face, which trusts the order of the corners, while
 * the lathe and the sphere lay out their own rings and let add_face_facing choose the winding.
 * Builders only append, so several shapes can be put into one mesh one after another. Points must
 * be added before the faces that name them, since a face's normal is computed from its points at
 * once.
 */
#include "demo/mesh.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/error.h"
#include "demo/vec.h"

namespace umo::demo {

namespace {

// Point numbers count from 1, so point 1 is punkte[0]. There is no range check: the number must
// come from add_point on this same mesh.
realo point_of(const Mesh& m, const Corner& c) {
    return m.punkte[static_cast<size_t>(c.point - 1)];
}

// Left unnormalized on purpose: the direction gives the front by the right-hand rule, and the
// length, twice the triangle's area, is the weight smooth_normals needs.
realo face_cross(const Mesh& m, const Face& f) {
    const realo a = point_of(m, f[0]);
    return cross(point_of(m, f[1]) - a, point_of(m, f[2]) - a);
}

// An edge of 2.5 with cells of 1 gives 3. The 1e-9 keeps a quotient such as 3.0000000001, a
// rounding error, from adding a fourth cell. The result is at least 1, because add_grid divides by
// it. cell must be above 0.
int32_t cells_along(realo edge, double cell) {
    return std::max(1, static_cast<int32_t>(std::ceil(length(edge) / cell - 1e-9)));
}

struct BoxSide {
    unsigned flag;
    realo normal;
};

// The side's texture plane: s to the right as the side is seen from outside,
// t upwards (on the top and bottom, t runs along -z and +z).
TexAxes side_axes(realo n, double repeat) {
    // Repeats per unit: a texture spanning 2 units gives k = 0.5.
    const double k = 1.0 / repeat;
    // Seen from +x with y up, the right hand points along -z, so s has to grow as z falls. The
    // other sides follow the same reasoning.
    if (n.x > 0) return {{0, 0, -k}, {0, k, 0}};
    if (n.x < 0) return {{0, 0, k}, {0, k, 0}};
    if (n.z > 0) return {{k, 0, 0}, {0, k, 0}};
    if (n.z < 0) return {{-k, 0, 0}, {0, k, 0}};
    if (n.y > 0) return {{k, 0, 0}, {0, 0, -k}};
    return {{k, 0, 0}, {0, 0, k}};
}

// One side of the box lo..hi whose outward normal is n, facing along facing.
void add_box_side(Mesh& m, realo lo, realo hi, realo n, realo facing, double repeat, double cell) {
    const realo size = hi - lo;
    realo origin, u, v;
    if (n.x != 0) {
        origin = {n.x > 0 ? hi.x : lo.x, lo.y, lo.z};
        u = {0, 0, size.z};
        v = {0, size.y, 0};
    } else if (n.y != 0) {
        origin = {lo.x, n.y > 0 ? hi.y : lo.y, lo.z};
        u = {size.x, 0, 0};
        v = {0, 0, size.z};
    } else {
        origin = {lo.x, lo.y, n.z > 0 ? hi.z : lo.z};
        u = {size.x, 0, 0};
        v = {0, size.y, 0};
    }
    // u × v must point along facing for the grid's front to face that way.
    if (dot(cross(u, v), facing) < 0) {
        // Starting from u's far end and reversing u keeps the same rectangle but turns its front
        // round. For a side facing +x, u runs along +z and v along +y, so u × v points to -x and
        // the swap is made.
        origin = origin + u;
        u = u * -1.0;
    }
    // The axes follow facing rather than n, so a picture on an inner box reads the right way round
    // from within.
    add_grid(m, origin, u, v, cell, side_axes(facing, repeat));
}

const BoxSide kSides[] = {
    {kPosX, {1, 0, 0}},  {kNegX, {-1, 0, 0}}, {kPosY, {0, 1, 0}},
    {kNegY, {0, -1, 0}}, {kPosZ, {0, 0, 1}},  {kNegZ, {0, 0, -1}},
};

}  // namespace

// The size after the push is the new point's number. Pushing to both lists keeps normals[i]
// belonging to punkte[i].
int32_t Mesh::add_point(realo p, realo normal) {
    punkte.push_back(p);
    normals.push_back(normal);
    return static_cast<int32_t>(punkte.size());
}

void Mesh::add_face(Corner a, Corner b, Corner c) {
    flache.push_back(Face{a, b, c});
    flachnormals.push_back(normalized(face_cross(*this, flache.back())));
}

// Only the sign of the dot product counts, so outward may be of any length and merely has to lie
// on the front's side. Swapping b and c reverses the winding; a product of exactly 0 keeps the
// order given.
void Mesh::add_face_facing(Corner a, Corner b, Corner c, realo outward) {
    const realo pa = point_of(*this, a);
    if (dot(cross(point_of(*this, b) - pa, point_of(*this, c) - pa), outward) < 0) {
        add_face(a, c, b);
    } else {
        add_face(a, b, c);
    }
}

// Normals are directions and stay valid. Texture coordinates were fixed when the faces were made,
// so the picture moves along with the mesh.
void Mesh::translate(realo d) {
    for (realo& p : punkte) p = p + d;
}

// Adds each face's cross product to its three points, so a triangle of area 2 pulls twice as hard
// as one of area 1. It replaces the normals passed to add_point and needs the faces to be in
// place. Points at the same position but with different numbers are not joined, so an edge between
// them stays sharp.
void Mesh::smooth_normals() {
    std::vector<realo> sum(punkte.size());
    for (const Face& f : flache) {
        const realo n = face_cross(*this, f);  // its length is twice the area
        for (const Corner& c : f) {
            realo& s = sum[static_cast<size_t>(c.point - 1)];
            s = s + n;
        }
    }
    for (size_t i = 0; i < sum.size(); ++i) normals[i] = normalized(sum[i]);
}

// Rounds to the nearest thousandth, halves away from zero: 0.0625 becomes 62.5 and is stored as
// 63.
Corner corner(int32_t point, double s, double t) {
    return Corner{point, static_cast<int32_t>(std::lround(s * 1000.0)),
                  static_cast<int32_t>(std::lround(t * 1000.0))};
}

// Lays points row by row along v, u running fastest, the order add_grid_faces expects. Sides of 3
// and 2 with cells of 1 give 4 x 3 points and 12 faces. u and v must not be parallel, as their
// cross product is every point's normal.
void add_grid(Mesh& m, realo origin, realo u, realo v, double cell, const TexAxes& tex) {
    const int32_t nu = cells_along(u, cell), nv = cells_along(v, cell);
    const realo n = normalized(cross(u, v));
    std::vector<int32_t> ids;
    std::vector<std::pair<double, double>> st;
    for (int32_t j = 0; j <= nv; ++j) {
        for (int32_t i = 0; i <= nu; ++i) {
            const realo p = origin + u * (double(i) / nu) + v * (double(j) / nv);
            ids.push_back(m.add_point(p, n));
            // Taken from the position, not from i and j, so neighbouring grids with the same axes
            // continue one another's texture.
            st.emplace_back(dot(p, tex.s_axis) + tex.s0, dot(p, tex.t_axis) + tex.t0);
        }
    }
    add_grid_faces(m, ids, st, nu, nv);
}

void add_grid_faces(Mesh& m, const std::vector<int32_t>& points,
                    const std::vector<std::pair<double, double>>& st, int32_t columns,
                    int32_t rows) {
    const auto count = static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1);
    // A grid of 8 x 12 cells needs 9 x 13 = 117 entries in both lists. Zero columns or rows pass
    // if the lists fit, and add no faces.
    if (columns < 0 || rows < 0 || points.size() != count || st.size() != count) {
        throw Error("grid faces: the points do not make " + std::to_string(columns) + " x " +
                    std::to_string(rows) + " cells");
    }
    auto at = [&](int32_t i, int32_t j) {
        const size_t k =
            static_cast<size_t>(j) * static_cast<size_t>(columns + 1) + static_cast<size_t>(i);
        return corner(points[k], st[k].first, st[k].second);
    };
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t i = 0; i < columns; ++i) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1), and their front
            // lies along the column step × the row step.
            m.add_face(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            m.add_face(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
}

void add_box(Mesh& m, realo lo, realo hi, double repeat, double cell, unsigned faces) {
    for (const BoxSide& side : kSides) {
        if (faces & side.flag) add_box_side(m, lo, hi, side.normal, side.normal, repeat, cell);
    }
}

// The sides lie where add_box puts them; only the facing is reversed, which flips winding, normals
// and texture together.
void add_inner_box(Mesh& m, realo lo, realo hi, double repeat, double cell) {
    for (const BoxSide& side : kSides) {
        add_box_side(m, lo, hi, side.normal, side.normal * -1.0, repeat, cell);
    }
}

// Each profile entry becomes a ring of points around the axis, and neighbouring rings are joined
// by two triangles per segment. The profile must run upwards, because the normals are its tangent
// turned by a quarter. Fewer than two entries make no faces.
void add_lathe(Mesh& m, realo base, const std::vector<std::pair<double, double>>& profile,
               int32_t segments, double t_repeat) {
    const size_t rings = profile.size();
    std::vector<std::vector<int32_t>> ids(rings);
    for (size_t k = 0; k < rings; ++k) {
        // The profile's tangent by its neighbours, turned outwards.
        const auto& prev = profile[k == 0 ? 0 : k - 1];
        const auto& next = profile[k + 1 == rings ? k : k + 1];
        // The outward normal is (dy, -dr) in radius and height: a vertical wall with dr = 0 points
        // straight out, and one that narrows upwards tilts up. The first and last entries use
        // their single neighbour.
        const double dr = next.first - prev.first, dy = next.second - prev.second;
        // The last point repeats the first one's position, so that s can reach 1 there instead of
        // jumping back to 0.
        for (int32_t j = 0; j <= segments; ++j) {
            const double a = 2 * std::numbers::pi * j / segments;
            const realo radial{std::sin(a), 0, std::cos(a)};
            const realo n = normalized(realo{radial.x * dy, -dr, radial.z * dy});
            const realo p = base + radial * profile[k].first + realo{0, profile[k].second, 0};
            ids[k].push_back(m.add_point(p, n));
        }
    }
    for (size_t k = 0; k + 1 < rings; ++k) {
        // t advances evenly per profile entry, not by distance: with 8 entries and one repeat, the
        // band at k = 3 covers 3/7 to 4/7.
        const double t0 = t_repeat * k / (rings - 1), t1 = t_repeat * (k + 1) / (rings - 1);
        for (int32_t j = 0; j < segments; ++j) {
            const double s0 = double(j) / segments, s1 = double(j + 1) / segments;
            const Corner a = corner(ids[k][j], s0, t0), b = corner(ids[k][j + 1], s1, t0);
            const Corner c = corner(ids[k + 1][j + 1], s1, t1), d = corner(ids[k + 1][j], s0, t1);
            // The segment's own outward normal decides the winding.
            const double mid = 2 * std::numbers::pi * (j + 0.5) / segments;
            const double dr = profile[k + 1].first - profile[k].first;
            const double dy = profile[k + 1].second - profile[k].second;
            const realo out{std::sin(mid) * dy, -dr, std::cos(mid) * dy};
            // Degenerate triangles at a closed tip are left out.
            if (profile[k].first > 0) m.add_face_facing(a, b, c, out);
            // Triangle a, b, c has its edge on ring k and a, c, d on ring k + 1; where that ring's
            // radius is 0 the edge shrinks to a point.
            if (profile[k + 1].first > 0) m.add_face_facing(a, c, d, out);
        }
    }
}

// Rings run from the bottom pole to the top one: with 4 rings, i = 1 lies at latitude -45 degrees.
// Each also has segments + 1 points for the texture seam.
void add_sphere(Mesh& m, realo centre, double radius, int32_t rings, int32_t segments) {
    std::vector<std::vector<int32_t>> ids(static_cast<size_t>(rings + 1));
    for (int32_t i = 0; i <= rings; ++i) {
        const double lat = std::numbers::pi * (double(i) / rings - 0.5);
        for (int32_t j = 0; j <= segments; ++j) {
            const double lon = 2 * std::numbers::pi * j / segments;
            const realo n{std::cos(lat) * std::sin(lon), std::sin(lat),
                          std::cos(lat) * std::cos(lon)};
            ids[i].push_back(m.add_point(centre + n * radius, n));
        }
    }
    for (int32_t i = 0; i < rings; ++i) {
        for (int32_t j = 0; j < segments; ++j) {
            const double s0 = double(j) / segments, s1 = double(j + 1) / segments;
            const double t0 = double(i) / rings, t1 = double(i + 1) / rings;
            const Corner a = corner(ids[i][j], s0, t0), b = corner(ids[i][j + 1], s1, t0);
            const Corner c = corner(ids[i + 1][j + 1], s1, t1), d = corner(ids[i + 1][j], s0, t1);
            // The sum of two opposite corners' normals points out through the cell, which is
            // enough for choosing the winding.
            const realo out = m.normals[static_cast<size_t>(ids[i][j] - 1)] +
                              m.normals[static_cast<size_t>(ids[i + 1][j + 1] - 1)];
            // The bottom row loses the triangle whose edge a-b lies on the pole, the top row the
            // one with c-d, so 4 rings of 8 segments give 48 faces.
            if (i > 0) m.add_face_facing(a, b, c, out);
            if (i + 1 < rings) m.add_face_facing(a, c, d, out);
        }
    }
}

}  // namespace umo::demo
