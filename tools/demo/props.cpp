/*
 * Models the level's props as meshes around their own origins, out of grids, boxes and lathes. The
 * banner, bell, lamp and fan hang down from y = 0, the door leaf, brazier and flame stand on it,
 * and the crystal is centred on it. The banner and the crystal set their normals after adding
 * their faces, since those normals come from the faces.
 */
#include "demo/props.h"

#include <cmath>
#include <numbers>

#include "demo/level_pieces.h"
#include "demo/vec.h"

namespace umo::demo {

namespace {

constexpr double kPi = std::numbers::pi;
// Fixed for all poses: each banner has 9 x 13 = 117 points and 192 faces, so point n is the same
// spot of cloth in every pose.
constexpr int32_t kBannerColumns = 8;
constexpr int32_t kBannerRows = 12;

}  // namespace

// phase counts whole turns, so phase 0 and phase 1 give the same pose and a series of poses
// between them can loop.
Mesh banner_mesh(double phase) {
    constexpr double width = 1.2, length = 1.85;
    Mesh m;
    std::vector<int32_t> ids;
    std::vector<std::pair<double, double>> st;
    for (int32_t j = 0; j <= kBannerRows; ++j) {
        const double down = double(j) / kBannerRows;  // 0 at the fixed top edge
        for (int32_t i = 0; i <= kBannerColumns; ++i) {
            const double across = double(i) / kBannerColumns;
            // A wave running across and down the cloth, growing away from the top.
            const double reach = 0.16 * std::pow(down, 1.3);
            // Subtracting the position makes the crests travel away from the left and top edges as
            // phase grows.
            const double wave = std::sin(2 * kPi * (phase - 0.45 * across - 0.3 * down));
            // A sideways swing a quarter turn ahead of phase, growing from 0 at the top to 0.05 at
            // the hem.
            const double sway = 0.05 * down * std::sin(2 * kPi * (phase + 0.25));
            const realo p{reach * wave, -length * down + 0.02 * reach * wave * wave,
                          -width / 2 + width * across + sway};
            ids.push_back(m.add_point(p, {1, 0, 0}));
            // Seen from +x the left edge is at +z.
            st.emplace_back(1 - across, 1 - down);
        }
    }
    // Fixed winding (not chosen per pose) so that every pose has the same faces.
    add_grid_faces(m, ids, st, kBannerColumns, kBannerRows);
    // Has to follow add_grid_faces, because it sums over the faces.
    m.smooth_normals();
    return m;
}

// The profile climbs from the rim at -0.64 to the hanging point at the origin, where the radius of
// 0 closes the crown. Nothing closes the rim, so the bell is open below.
Mesh bell_mesh() {
    Mesh m;
    add_lathe(m, {0, 0, 0},
              {{0.31, -0.64},
               {0.30, -0.58},
               {0.24, -0.50},
               {0.19, -0.38},
               {0.17, -0.22},
               {0.15, -0.10},
               {0.09, -0.04},
               {0.0, 0.0}},
              16, 1.0);
    return m;
}

Mesh door_leaf_mesh() {
    Mesh m;
    // Half the thickness: the leaf reaches from x = -0.06 to 0.06, with one upright edge on the y
    // axis, so a turn about y swings it round that edge.
    const double t = 0.06;
    // The picture covers each broad face once, upright and unmirrored; the
    // narrow edges take a strip of it.
    add_grid(m, {t, 0, kDoorWidth}, {0, 0, -kDoorWidth}, {0, kDoorHeight, 0}, kCell,
             {{0, 0, -1 / kDoorWidth}, {0, 1 / kDoorHeight, 0}, 1.0, 0});
    // Here s = z / kDoorWidth already runs from 0 to 1; the opposite face runs along -z and needs
    // the offset of 1 to do so.
    add_grid(m, {-t, 0, 0}, {0, 0, kDoorWidth}, {0, kDoorHeight, 0}, kCell,
             {{0, 0, 1 / kDoorWidth}, {0, 1 / kDoorHeight, 0}});
    // Only the four narrow sides, since the two grids above already fill the planes at x = -t and
    // x = t.
    add_box(m, {-t, 0, 0}, {t, kDoorHeight, kDoorWidth}, 0.5, kCell, kPosY | kNegY | kPosZ | kNegZ);
    return m;
}

Mesh hanging_lamp_mesh() {
    Mesh m;
    add_box(m, {-0.015, -0.6, -0.015}, {0.015, 0, 0.015}, 0.5, kCell);
    // Heights count from the base at -0.62, so the body's closed lower tip is at -0.96.
    add_lathe(m, {0, -0.62, 0},
              {{0.0, -0.34}, {0.1, -0.3}, {0.17, -0.2}, {0.18, -0.12}, {0.12, -0.02}, {0.04, 0.0}},
              14, 1.0);
    return m;
}

Mesh ceiling_fan_mesh() {
    Mesh m;
    add_box(m, {-0.03, -0.2, -0.03}, {0.03, 0, 0.03}, 0.5, kCell);
    add_lathe(m, {0, -0.3, 0}, {{0.0, 0.0}, {0.12, 0.02}, {0.12, 0.08}, {0.0, 0.1}}, 12, 1.0);
    // Two crossed bars make four blades. Both are centred on the y axis, so turning about y spins
    // the fan in place.
    add_box(m, {-1.1, -0.27, -0.12}, {1.1, -0.24, 0.12}, 1.0, kCell);
    add_box(m, {-0.12, -0.27, -1.1}, {0.12, -0.24, 1.1}, 1.0, kCell);
    return m;
}

// The last step narrows from 0.42 to 0.4 while still rising, which tilts the normals there upwards
// and gives the bowl a lip.
Mesh brazier_mesh() {
    Mesh m;
    add_lathe(m, {0, 0, 0},
              {{0.28, 0.0},
               {0.2, 0.06},
               {0.07, 0.12},
               {0.06, 0.55},
               {0.12, 0.62},
               {0.3, 0.7},
               {0.42, 0.85},
               {0.4, 0.88}},
              16, 1.0);
    return m;
}

Mesh flame_mesh(double height, double width) {
    Mesh m;
    const double h = width / 2;
    add_grid(m, {-h, 0, 0}, {width, 0, 0}, {0, height, 0}, 1.0,
             {{1 / width, 0, 0}, {0, 1 / height, 0}, 0.5, 0});
    add_grid(m, {0, 0, h}, {0, 0, -width}, {0, height, 0}, 1.0,
             {{0, 0, -1 / width}, {0, 1 / height, 0}, 0.5, 0});
    return m;
}

// Two eight-sided pyramids base to base, 16 facets in all. Since no facet shares points with
// another, there are 48 points and the edges stay hard.
Mesh crystal_mesh(double radius, double height) {
    Mesh m;
    const realo top{0, height / 2, 0}, bottom{0, -height / 2, 0};
    constexpr int32_t sides = 8;
    for (int32_t k = 0; k < sides; ++k) {
        const double a0 = 2 * kPi * k / sides, a1 = 2 * kPi * (k + 1) / sides;
        const realo p0{radius * std::sin(a0), 0, radius * std::cos(a0)};
        const realo p1{radius * std::sin(a1), 0, radius * std::cos(a1)};
        for (const realo& tip : {top, bottom}) {
            // Flat facets: each face has its own three points, which take the
            // face's normal.
            const Corner a = corner(m.add_point(tip, {}), 0.5, tip.y > 0 ? 1 : 0);
            const Corner b = corner(m.add_point(p0, {}), double(k) / sides, 0.5);
            const Corner c = corner(m.add_point(p1, {}), double(k + 1) / sides, 0.5);
            // The origin lies inside the crystal, so the vector from it to a point on the facet
            // serves as the outward direction, for the upper and the lower tip alike.
            m.add_face_facing(a, b, c, (p0 + p1) * 0.5 + tip * 0.5);
            for (const Corner& corner_of : {a, b, c}) {
                // back() is the normal of the face just added, so this must run before the next
                // face. The points were added with empty normals and get their real ones here.
                m.normals[static_cast<size_t>(corner_of.point - 1)] = m.flachnormals.back();
            }
        }
    }
    return m;
}

}  // namespace umo::demo
