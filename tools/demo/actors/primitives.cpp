/*
 * Generates boxes and lofted tubes as triangles in a mesh. A tube starts as joints, which
 * tube_rings turns into oriented ellipses, and add_loft then skins neighbouring rings and closes
 * the ends. Windings come from outward directions worked out on the way, so callers need not care
 * about corner order. Flat faces and caps get points of their own, which keeps their edges sharp
 * when vertex normals are averaged.
 */
#include "demo/actors/primitives.h"

#include <cmath>
#include <numbers>

namespace umo::demo::actors {

namespace {

// One side of a cube reaching from -1 to 1, with u and v spanning the face and u cross v equal to
// the normal.
struct BoxFace {
    realo normal, u, v;
};

constexpr BoxFace kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

realo scaled(realo a, realo half) {
    return {a.x * half.x, a.y * half.y, a.z * half.z};
}

}  // namespace

UvRect atlas_uv(const PixelRect& r, int32_t size) {
    // Pixel rows run down and t runs up, so the two y edges change places: rows 0 to 128 of 512
    // become t 0.75 to 1.
    const double n = size;
    return {r.x0 / n, 1.0 - r.y1 / n, r.x1 / n, 1.0 - r.y0 / n};
}

void add_box(Mesh& mesh, const Transform& place, realo half, const UvRect& rect) {
    for (const auto& f : kBoxFaces) {
        MeshCorner c[4];
        const double us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            // Maps 0..1 to -1..1 on the face. The first corner of the +x face is (1, -1, 1), which
            // scaled() stretches to the half sizes.
            const realo local = f.normal + f.u * (us[i] * 2 - 1) + f.v * (vs[i] * 2 - 1);
            // Four new points for each face, 24 for a box; shared corners would blend the normals
            // of three faces.
            c[i] = {mesh.add_point(place.point(scaled(local, half))), rect.at(us[i], vs[i])};
        }
        mesh.add_quad_facing(c[0], c[1], c[2], c[3], place.vector(f.normal));
    }
}

namespace {

double side_angle(const LoftStyle& style, int32_t k) {
    return (style.phase_degrees + 360.0 * k / style.sides) * std::numbers::pi / 180.0;
}

realo ring_point(const Ring& r, const LoftStyle& style, int32_t k) {
    const double a = side_angle(style, k);
    const auto i = static_cast<size_t>(k);
    // Sides beyond the end of side_scale keep their full radius.
    const double scale = i < style.side_scale.size() ? style.side_scale[i] : 1.0;
    return r.center + r.axis_a * (r.ra * scale * std::cos(a)) +
           r.axis_b * (r.rb * scale * std::sin(a));
}

// Fraction of the tube's length at each ring, for the side texture.
std::vector<double> ring_fractions(const std::vector<Ring>& rings) {
    std::vector<double> f(rings.size(), 0.0);
    for (size_t i = 1; i < rings.size(); ++i) {
        // Running distance between centres, divided by the total below so the texture is not
        // stretched on long segments: steps of 1 and 3 give 0, 0.25 and 1. Rings that all share
        // one centre get 0.
        f[i] = f[i - 1] + length(rings[i].center - rings[i - 1].center);
    }
    const double total = f.back();
    for (auto& x : f) x = total > 0 ? x / total : 0;
    return f;
}

void add_loft_sides(Mesh& mesh, const std::vector<Ring>& rings, const LoftStyle& style,
                    LoftPoints& out) {
    const auto v = ring_fractions(rings);
    for (size_t i = 0; i < rings.size(); ++i) {
        for (int32_t k = 0; k < style.sides; ++k) {
            out.rings[i].push_back(mesh.add_point(ring_point(rings[i], style, k)));
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const realo axis_mid = lerp(rings[i].center, rings[i + 1].center, 0.5);
        for (int32_t k = 0; k < style.sides; ++k) {
            // The point index wraps to close the tube but u1 does not: with six sides the last
            // quad runs from 5/6 to 1, not back to 0.
            const int32_t k1 = (k + 1) % style.sides;
            const double u0 = double(k) / style.sides, u1 = double(k + 1) / style.sides;
            const MeshCorner a{out.rings[i][static_cast<size_t>(k)], style.side_uv.at(u0, v[i])};
            const MeshCorner b{out.rings[i][static_cast<size_t>(k1)], style.side_uv.at(u1, v[i])};
            const MeshCorner c{out.rings[i + 1][static_cast<size_t>(k1)],
                               style.side_uv.at(u1, v[i + 1])};
            const MeshCorner d{out.rings[i + 1][static_cast<size_t>(k)],
                               style.side_uv.at(u0, v[i + 1])};
            const realo mid = lerp(mesh.points[static_cast<size_t>(a.point)],
                                   mesh.points[static_cast<size_t>(c.point)], 0.5);
            // The middle of the quad's diagonal minus the middle of the axis points away from the
            // tube, which orients both triangles.
            mesh.add_quad_facing(a, b, c, d, mid - axis_mid);
        }
    }
}

void add_cap(Mesh& mesh, const Ring& ring, realo outward, const LoftStyle& style, const UvRect& uv,
             std::vector<int32_t>& ring_points) {
    const int32_t centre = mesh.add_point(ring.center);
    // The cap's centre and its copy of the rim are appended after the side points in the same
    // list, so a capped six-sided ring lists 13 indices: 6, then 1, then 6. Moving all of them
    // keeps the cap attached.
    ring_points.push_back(centre);
    std::vector<MeshCorner> rim;
    for (int32_t k = 0; k < style.sides; ++k) {
        const double a = side_angle(style, k);
        const int32_t p = mesh.add_point(ring_point(ring, style, k));
        ring_points.push_back(p);
        // The rim lies on the ellipse that just fits the uv rect, with the centre point in its
        // middle.
        rim.push_back({p, uv.at(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a))});
    }
    const MeshCorner c{centre, uv.at(0.5, 0.5)};
    for (int32_t k = 0; k < style.sides; ++k) {
        mesh.add_triangle_facing(c, rim[static_cast<size_t>(k)],
                                 rim[static_cast<size_t>((k + 1) % style.sides)], outward);
    }
}

}  // namespace

LoftPoints add_loft(Mesh& mesh, const std::vector<Ring>& rings, const LoftStyle& style) {
    LoftPoints out;
    out.rings.resize(rings.size());
    // Nothing is added to the mesh in this case, but the result still has one empty list for each
    // ring. The caps below rely on there being a second ring.
    if (rings.size() < 2 || style.sides < 3) return out;
    add_loft_sides(mesh, rings, style, out);
    const size_t last = rings.size() - 1;
    if (style.cap_first) {
        // The direction from the neighbouring ring to the end ring points out of the tube.
        add_cap(mesh, rings[0], rings[0].center - rings[1].center, style, style.first_cap_uv,
                out.rings[0]);
    }
    if (style.cap_last) {
        add_cap(mesh, rings[last], rings[last].center - rings[last - 1].center, style, style.cap_uv,
                out.rings[last]);
    }
    return out;
}

namespace {

realo path_direction(const std::vector<TubeJoint>& joints, size_t i) {
    // Inner joints take the direction between both neighbours, which mitres the bend; the ends use
    // their single segment.
    const size_t prev = i > 0 ? i - 1 : i;
    const size_t next = i + 1 < joints.size() ? i + 1 : i;
    return normalized(joints[next].center - joints[prev].center);
}

// v made square to direction; when v runs along it, another square vector.
realo square_to(realo v, realo direction) {
    const auto square = [&](realo c) { return c - direction * dot(c, direction); };
    realo s = square(v);
    // v ran along direction, so nothing was left of it. The x axis is tried next, and y covers a
    // direction along x itself.
    if (length(s) < 1e-9) s = square({1, 0, 0});
    if (length(s) < 1e-9) s = square({0, 1, 0});
    return normalized(s);
}

}  // namespace

std::vector<Ring> tube_rings(const std::vector<TubeJoint>& joints, realo up) {
    std::vector<Ring> rings;
    if (joints.empty()) return rings;
    realo a = cross(path_direction(joints, 0), up);
    for (size_t i = 0; i < joints.size(); ++i) {
        const realo d = path_direction(joints, i);
        // Each ring's axis is the previous one squared to the new direction, which carries the
        // frame along the path without sudden twists. With direction -z and up +y, a is +x and the
        // second axis -y, so ra measures across up and rb along it.
        a = square_to(a, d);
        rings.push_back({joints[i].center, joints[i].ra, joints[i].rb, a, cross(d, a)});
    }
    return rings;
}

}  // namespace umo::demo::actors
