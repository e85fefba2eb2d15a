/*
 * Builds the level's floors, walls, stairs, markers and triggers as objects of the LevelBuilder.
 * The functions make a mesh in world coordinates, choose an anchor and flags, and hand all three
 * to add_object(), which makes the mesh relative to the anchor. Walls are cut into solid pieces,
 * and a solid piece is a visible block plus an invisible guard. The named material has to exist
 * beforehand, even for pieces that are never drawn, and names have to be unique across the level's
 * objects.
 */
#include "demo/level_pieces.h"

#include <algorithm>

#include "demo/props.h"
#include "demo/vec.h"

namespace umo::demo {

namespace {

realo centre_bottom(const Box& box) {
    return {(box.lo.x + box.hi.x) / 2, box.lo.y, (box.lo.z + box.hi.z) / 2};
}

// Grows sideways only: the guard keeps the box's bottom and top, so it covers the same heights as
// the piece it surrounds.
Box grown(const Box& box, double by) {
    return {{box.lo.x - by, box.lo.y, box.lo.z - by}, {box.hi.x + by, box.hi.y, box.hi.z + by}};
}

// Replaces the extent along the wall and the height; the thickness stays that of the whole wall.
Box wall_piece(const Box& wall, bool along_x, double from, double to, double bottom, double top) {
    Box piece = wall;
    piece.lo.y = bottom;
    piece.hi.y = top;
    if (along_x) {
        piece.lo.x = from;
        piece.hi.x = to;
    } else {
        piece.lo.z = from;
        piece.hi.z = to;
    }
    return piece;
}

}  // namespace

Mesh box_mesh(const Box& box, double repeat, unsigned faces) {
    Mesh m;
    add_box(m, box.lo, box.hi, repeat, kCell, faces);
    return m;
}

int32_t add_floor(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, double x0, double z0, double x1, double z1, double y,
                  double repeat) {
    Mesh m;
    // repeat is the length one copy of the picture covers, so it must not be 0: a repeat of 4
    // gives 0.25 of a picture per unit.
    const double k = 1.0 / repeat;
    // Seen from above: u along +x and v along -z put the front upwards.
    add_grid(m, {x0, y, z1}, {x1 - x0, 0, 0}, {0, 0, z0 - z1}, kCell, {{k, 0, 0}, {0, 0, -k}});
    ObjectFlags flags;
    flags.boden = true;
    return b.add_object(name, sector, material, std::move(m), {(x0 + x1) / 2, y, (z0 + z1) / 2},
                        flags);
}

int32_t add_solid(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat) {
    // Two objects are added, the guard right after the block. The returned index is the visible
    // block's; the guard is reached by its name with ".guard" appended.
    const int32_t index = add_block(b, name, sector, material, box, repeat);
    add_guard_box(b, name + ".guard", sector, material, grown(box, kGuard));
    return index;
}

int32_t add_block(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat) {
    ObjectFlags flags;
    flags.boden = true;
    return b.add_object(name, sector, material, box_mesh(box, repeat), centre_bottom(box), flags);
}

int32_t add_decor(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat, unsigned faces) {
    return b.add_object(name, sector, material, box_mesh(box, repeat, faces), centre_bottom(box),
                        ObjectFlags{});
}

// Walks along the wall from opening to opening. A wall over x 0..10 and y 0..3 with an opening {4,
// 6, 0, 2.2} gives name.1 over 0..4, the lintel name.2 over 4..6 from 2.2 up, and name.3 over
// 6..10. The opening's values are world coordinates, not offsets from the wall's start or foot.
// Openings must not overlap.
void add_wall(LevelBuilder& b, const std::string& name, int32_t sector, const std::string& material,
              const Box& box, bool along_x, const std::vector<Opening>& openings, double repeat) {
    int32_t n = 0;
    auto piece = [&](double from, double to, double bottom, double top) {
        // Drops empty pieces, such as the sill of a door or the stretch before an opening at the
        // wall's very end. The number is taken after this test, so the names have no gaps.
        if (to - from < 1e-6 || top - bottom < 1e-6) return;
        add_solid(b, name + "." + std::to_string(++n), sector, material,
                  wall_piece(box, along_x, from, to, bottom, top), repeat);
    };
    double at = along_x ? box.lo.x : box.lo.z;
    const double end = along_x ? box.hi.x : box.hi.z;
    for (const Opening& o : openings) {
        piece(at, o.from, box.lo.y, box.hi.y);
        piece(o.from, o.to, o.top, box.hi.y);
        piece(o.from, o.to, box.lo.y, o.bottom);
        at = o.to;
    }
    // The rest after the last opening, or the whole wall when there are none.
    piece(at, end, box.lo.y, box.hi.y);
}

int32_t add_stairs(LevelBuilder& b, const std::string& name, int32_t sector,
                   const std::string& material, double x_foot, double z0, double z1, double base_y,
                   int32_t steps, double rise, double depth, bool toward_plus_x) {
    Mesh m;
    const double dir = toward_plus_x ? 1 : -1;
    // Only the treads and the risers show: the flight stands between walls.
    const unsigned faces = kPosY | (toward_plus_x ? kNegX : kPosX);
    for (int32_t k = 0; k < steps; ++k) {
        // With x_foot 10, depth 0.3 and rise 0.2 climbing along -x, step 0 covers 10 to 9.7 and is
        // 0.2 high, step 1 covers 9.7 to 9.4 and is 0.4 high. xa is then the larger one, hence the
        // min and max below.
        const double xa = x_foot + dir * depth * k, xb = x_foot + dir * depth * (k + 1);
        add_box(m, {std::min(xa, xb), base_y, z0}, {std::max(xa, xb), base_y + rise * (k + 1), z1},
                1.0, kCell, faces);
    }
    ObjectFlags flags;
    flags.boden = true;
    return b.add_object(name, sector, material, std::move(m), {x_foot, base_y, (z0 + z1) / 2},
                        flags);
}

int32_t add_ground_mesh(LevelBuilder& b, const std::string& name, int32_t sector,
                        const std::string& material, Mesh mesh, realo anchor) {
    ObjectFlags flags;
    flags.boden = true;
    return b.add_object(name, sector, material, std::move(mesh), anchor, flags);
}

int32_t add_shape(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, Mesh mesh, realo anchor, const ObjectFlags& flags) {
    return b.add_object(name, sector, material, std::move(mesh), anchor, flags);
}

int32_t add_guard_box(LevelBuilder& b, const std::string& name, int32_t sector,
                      const std::string& material, const Box& box) {
    ObjectFlags flags;
    flags.boden = true;
    flags.visible = false;
    flags.listed = false;
    // Never drawn: one cell per side is enough for the physics.
    Mesh m;
    add_box(m, box.lo, box.hi, 1.0, 1e9);
    return b.add_object(name, sector, material, std::move(m), centre_bottom(box), flags);
}

int32_t add_flame(LevelBuilder& b, const std::string& name, realo base, double height,
                  double width) {
    Mesh m = flame_mesh(height, width);
    // flame_mesh() takes no place, so the mesh is moved to base first; add_object() expects world
    // coordinates and subtracts base again.
    m.translate(base);
    ObjectFlags flags;
    flags.light = false;
    flags.culling = true;
    return b.add_object(name, kUnstreamedSector, "Flamme", std::move(m), base, flags);
}

int32_t add_zombie_marker(LevelBuilder& b, const std::string& name, int32_t sector,
                          const std::string& material, double x, double z, double heading) {
    // The box stands on y = 0, so the marker suits floors at that height only.
    const Mesh m = box_mesh({{x - 0.22, 0, z - 0.15}, {x + 0.22, 1.1, z + 0.15}}, 1.0);
    ObjectFlags flags;
    flags.wall = true;
    flags.listed = false;
    const int32_t index = b.add_object(name, sector, material, m, {x, 0, z}, flags);
    // pos[4] is the turn about y. add_object() is given only a position, so the heading is set
    // afterwards; the mesh is relative to x, z by then and turns about its own middle.
    b.objekt(index).pos[4] = heading;
    return index;
}

int32_t add_trigger(LevelBuilder& b, const std::string& name, int32_t sector,
                    const std::string& material, realo at) {
    ObjectFlags flags;
    flags.visible = false;
    flags.listed = false;
    // The mesh is empty and only the position counts, but the material's name is still looked up
    // and has to exist.
    return b.add_object(name, sector, material, Mesh{}, at, flags);
}

}  // namespace umo::demo
