#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/level_builder.h"
#include "demo/mesh.h"

namespace umo::demo {

// The largest grid cell of a surface: the lights are computed per vertex, so
// large faces are split for a spot or a nearby light to show on them.
inline constexpr double kCell = 1.0;
// How far the invisible guard around a solid piece reaches: the player is a
// point, and without it the eye could come closer to a wall than the near
// plane, which would then cut the wall open.
inline constexpr double kGuard = 0.25;

// The sector of objects whose pictures are TGAs, loaded once from their own
// files: the streaming visits sectors 0 and up only, so it never releases them.
inline constexpr int32_t kUnstreamedSector = -1;

struct Box {
    realo lo;
    realo hi;
};

Mesh box_mesh(const Box& box, double repeat, unsigned faces = kAllFaces);

// A walkable floor at height y over x0..x1, z0..z1, facing up.
int32_t add_floor(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, double x0, double z0, double x1, double z1, double y,
                  double repeat);

// A wall or other solid piece: a ground box the player cannot enter (its
// bottom and top faces enclose the probe height), and an invisible ground box
// kGuard larger around it on the ground plane.
int32_t add_solid(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat);

// A ground box without a guard: platforms, and obstacles too low to block the
// view (the physics refuses a step onto anything more than 0.4 higher).
int32_t add_block(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat);

// A box that is not ground: ceilings, beams, trims.
int32_t add_decor(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, const Box& box, double repeat,
                  unsigned faces = kAllFaces);

// An opening cut into a wall: from..to along the wall, bottom..top in height.
struct Opening {
    double from;
    double to;
    double bottom;
    double top;
};

// A straight wall between box.lo and box.hi running along x (along_x) or z,
// with openings (sorted along it): solid pieces beside them, lintels above
// and sills below. Pieces are named name.1, name.2, ...
void add_wall(LevelBuilder& b, const std::string& name, int32_t sector, const std::string& material,
              const Box& box, bool along_x, const std::vector<Opening>& openings, double repeat);

// A flight of steps climbing along -x from x_foot (or +x when toward_plus_x),
// each rise high and depth deep, over z0..z1, standing on base_y.
int32_t add_stairs(LevelBuilder& b, const std::string& name, int32_t sector,
                   const std::string& material, double x_foot, double z0, double z1, double base_y,
                   int32_t steps, double rise, double depth, bool toward_plus_x);

// An object of its own shape that is walkable ground; mesh in world
// coordinates, placed at anchor.
int32_t add_ground_mesh(LevelBuilder& b, const std::string& name, int32_t sector,
                        const std::string& material, Mesh mesh, realo anchor);

// An object that is no ground, drawn lit or not; mesh in world coordinates.
int32_t add_shape(LevelBuilder& b, const std::string& name, int32_t sector,
                  const std::string& material, Mesh mesh, realo anchor, const ObjectFlags& flags);

// An invisible ground box that keeps the player out of a shape that is no box.
int32_t add_guard_box(LevelBuilder& b, const std::string& name, int32_t sector,
                      const std::string& material, const Box& box);

// A flame standing at base: unlit, two-sided, cut out by its picture's alpha.
// Its sector is none the texture streaming visits, as for every picture that
// does not come from the pack.
int32_t add_flame(LevelBuilder& b, const std::string& name, realo base, double height,
                  double width);

// A zombie's spawn marker: a box of the zombie's size (about 1.1 high, feet
// at the origin) standing at x, z, heading degrees about y (0 faces +z).
int32_t add_zombie_marker(LevelBuilder& b, const std::string& name, int32_t sector,
                          const std::string& material, double x, double z, double heading);

// An invisible point that scripts measure the player's distance to.
int32_t add_trigger(LevelBuilder& b, const std::string& name, int32_t sector,
                    const std::string& material, realo at);

}  // namespace umo::demo
