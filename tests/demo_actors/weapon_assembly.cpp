/*
 * Builds the player's weapon from a fixed part table plus the mesh files, then works out where its
 * points land. assembled_weapon() returns one part per table row in row order, so a row number
 * serves both as parent link and as part index. eye_points() carries a mesh up its chain of
 * parents, and on_screen() projects the result.
 */
#include "weapon_assembly.h"

#include <cmath>
#include <numbers>
#include <string>

#include "actors_fixture.h"

namespace umo::test {

namespace {

using P3 = std::array<double, 3>;

struct TableRow {
    const char* mesh;
    int parent;
    std::optional<P3> position;
    std::optional<P3> rotation;
};

// A parent may stand below its child, as in the chain 0, 4, 5, 9, 10, 11, 12, 13, so links are
// followed only once the vector is complete.
const TableRow kTable[16] = {
    {"G_1", 4, P3{-0.11, 0.045, -0.2}, {}},
    {"G_1", 0, P3{0, 0, -0.01}, {}},
    {"G_2", 0, P3{0.02, 0.02, 0.01}, {}},
    {"G_2", 1, P3{0.02, 0.02, -0.005}, {}},
    {"G_3", 5, {}, {}},
    {"G_4", 9, P3{0, 0, 0.19}, {}},
    {"G_5", 4, P3{-0.06, 0.06, -0.2}, {}},
    {"G_5", 4, P3{-0.06, 0.06, -0.21}, {}},
    {"G_6", 9, P3{0, 0, 0.19}, {}},
    {nullptr, 10, P3{0, 0.01, 0}, P3{0, 0, 0}},
    {nullptr, 11, P3{0, 0.01, 0}, P3{2.9, 0, 0}},
    {nullptr, 12, P3{0, 0.01, -0.02}, P3{0, 0, 0}},
    {nullptr, 13, P3{0, 0.01, 0}, P3{0, 0, 359.5}},
    {nullptr, -1, P3{0.06, -0.15, -0.2}, P3{9, 264, 2}},
    {"G_7", 13, P3{-0.01, -0.8, 0.26}, P3{-0.1, -0.3, 0}},
    {"G_8", -1, {}, {}},
};

}  // namespace

std::vector<AssembledPart> assembled_weapon() {
    std::vector<AssembledPart> parts;
    for (const auto& row : kTable) {
        AssembledPart p{std::nullopt, row.parent, {}};
        if (row.mesh) {
            p.mesh = load_object(std::string("data/Objekte/") + row.mesh + ".umo");
            p.pos = p.mesh->pos;
        }
        for (int i = 0; i < 3; ++i) {
            if (row.position) p.pos[size_t(i)] = (*row.position)[size_t(i)];
            if (row.rotation) p.pos[size_t(3 + i)] = (*row.rotation)[size_t(i)];
        }
        parts.push_back(std::move(p));
    }
    return parts;
}

demo::Transform eye_transform(const std::vector<AssembledPart>& parts, int k) {
    demo::Transform t;
    for (int i = k; i >= 0; i = parts[size_t(i)].parent) {
        // The parent goes on the left, so the part's own pose applies first and the outermost
        // last.
        t = demo::object_transform(parts[size_t(i)].pos) * t;
    }
    return t;
}

std::vector<realo> eye_points(const std::vector<AssembledPart>& parts, int k) {
    const demo::Transform t = eye_transform(parts, k);
    std::vector<realo> out;
    // Rows 9 to 13 have no mesh to dereference, so k must not name one of them.
    for (const auto& p : parts[size_t(k)].mesh->punkte) out.push_back(t.point(p));
    return out;
}

ScreenPoint on_screen(realo e) {
    const double f = std::tan(26.5 * std::numbers::pi / 180);
    // The view looks along -z. Behind it the depth is negative and flips both signs, so x and y
    // count only with in_front.
    const double depth = -e.z;
    return {e.x / depth / f / (16.0 / 9.0), e.y / depth / f, depth > 0.1};
}

}  // namespace umo::test
