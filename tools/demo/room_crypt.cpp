/*
 * Lays out the vaulted room between the corridor's gate and the chamber, in level coordinates. The
 * shell leaves one opening in the east wall and one in the west wall, and the pillars, tombs and
 * brazier stand clear of the straight way between them. The helpers share only the builder and the
 * constants here, and each adds its own objects to it.
 */
#include "demo/level_pieces.h"
#include "demo/level_plan.h"
#include "demo/props.h"
#include "demo/rooms.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 4;
constexpr double kCeiling = 2.6;

void add_shell(LevelBuilder& b) {
    add_floor(b, "Krypta.Boden", kSector, "Krypta.Boden", -56, -7, -42, 7, 0, 2.0);
    // Stands back to back with the corridor's end wall, which begins at x -42.3. The opening, 1.4
    // wide and 1.8 high, has the size of the door leaf and must stay in line with the one in that
    // wall.
    add_wall(b, "Krypta.Mauer.Ost", kSector, "Krypta.Stein", {{-42.6, 0, -7.6}, {-42.3, 2.9, 7.6}},
             false, {{-0.7, 0.7, 0, 1.8}}, 2.4);
    add_wall(b, "Krypta.Mauer.West", kSector, "Krypta.Stein", {{-56.6, 0, -7.6}, {-56, 2.9, 7.6}},
             false, {{-1, 1, 0, 2.0}}, 2.4);
    add_solid(b, "Krypta.Mauer.Nord", kSector, "Krypta.Stein", {{-56, 0, 7}, {-42.6, 2.9, 7.6}},
              2.4);
    add_solid(b, "Krypta.Mauer.Sued", kSector, "Krypta.Stein", {{-56, 0, -7.6}, {-42.6, 2.9, -7}},
              2.4);
    add_decor(b, "Krypta.Decke", kSector, "Krypta.Stein",
              {{-56.6, kCeiling, -7.6}, {-42.3, 3.0, 7.6}}, 2.4);
}

void add_pillars_and_tombs(LevelBuilder& b) {
    int32_t n = 0;
    // The inner loop runs over z, so numbers 1 and 2 are the pair at x -46, and 3 and 4 the pair
    // at x -52.
    for (const double x : {-46.0, -52.0}) {
        for (const double z : {-3.5, 3.5}) {
            add_solid(b, "Krypta.Pfeiler." + std::to_string(++n), kSector, "Krypta.Stein",
                      {{x - 0.35, 0, z - 0.35}, {x + 0.35, kCeiling, z + 0.35}}, 2.4);
        }
    }
    n = 0;
    for (const double z : {-5.6, 5.6}) {
        // A body 0.7 high and a lid over it: an obstacle, not a wall.
        Mesh tomb;
        add_box(tomb, {-50.3, 0, z - 0.45}, {-48.1, 0.7, z + 0.45}, 1.2, kCell);
        // The lid overhangs the body by 0.1 at the ends and 0.07 at the sides, and brings the top
        // to 0.82.
        add_box(tomb, {-50.4, 0.7, z - 0.52}, {-48.0, 0.82, z + 0.52}, 1.2, kCell);
        add_ground_mesh(b, "Sarkophag." + std::to_string(++n), kSector, "Krypta.Marmor",
                        std::move(tomb), {-49.2, 0, z});
    }
}

void add_brazier(LevelBuilder& b) {
    // Only x and z come from the plan's fire point; the height is set to 0 so that the stem stands
    // on the floor.
    const realo base{plan::kCryptFire.x, 0, plan::kCryptFire.z};
    Mesh bowl = brazier_mesh();
    bowl.translate(base);
    ObjectFlags smooth;
    smooth.solid = false;
    add_shape(b, "Feuerschale", kSector, "Krypta.Metall", std::move(bowl), base, smooth);
    add_guard_box(b, "Feuerschale.guard", kSector, "Krypta.Metall",
                  {{base.x - 0.65, 0, base.z - 0.65}, {base.x + 0.65, 1.2, base.z + 0.65}});
    // The flame's foot at 0.76 is below the top of the 0.85 high bowl, so it rises from inside it.
    add_flame(b, "Feuerschale.Flamme", {base.x, 0.76, base.z}, 0.75, 0.6);
}

}  // namespace

void build_crypt(LevelBuilder& b) {
    add_shell(b);
    add_pillars_and_tombs(b);
    add_brazier(b);
    add_zombie_marker(b, "Zombie.Krypta", kSector, "Krypta.Boden", -53.5, 5.0, 170);
}

}  // namespace umo::demo
