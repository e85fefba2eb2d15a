/*
 * Lays out the room at the west end of the route in level coordinates. The shell comes first, then
 * a stepped dais with the altar, the crystal and one zombie marker. The east side gets no wall
 * here, because the crypt's west wall stands there with an opening 2 wide.
 */
#include "demo/level_pieces.h"
#include "demo/level_plan.h"
#include "demo/props.h"
#include "demo/rooms.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 5;
constexpr double kCeiling = 3.2;

}  // namespace

void build_chamber(LevelBuilder& b) {
    add_floor(b, "Kammer.Boden", kSector, "Kammer.Boden", -68, -6, -56, 6, 0, 2.0);
    add_solid(b, "Kammer.Mauer.West", kSector, "Kammer.Marmor", {{-68.6, 0, -6.6}, {-68, 3.5, 6.6}},
              2.0);
    add_solid(b, "Kammer.Mauer.Nord", kSector, "Kammer.Marmor", {{-68, 0, 6}, {-56.6, 3.5, 6.6}},
              2.0);
    add_solid(b, "Kammer.Mauer.Sued", kSector, "Kammer.Marmor", {{-68, 0, -6.6}, {-56.6, 3.5, -6}},
              2.0);
    add_decor(b, "Kammer.Decke", kSector, "Kammer.Stein",
              {{-68.6, kCeiling, -6.6}, {-56.6, 3.5, 6.6}}, 2.4);
    // Two steps of 0.3 up to the dais, and the altar on it.
    add_block(b, "Kammer.Stufe.1", kSector, "Kammer.Marmor", {{-66.5, 0, -3.2}, {-61, 0.3, 3.2}},
              2.0);
    // Starts at the ground and overlaps the first step, so its top at 0.6 is again a rise of 0.3.
    // The altar's base has to follow that height.
    add_block(b, "Kammer.Stufe.2", kSector, "Kammer.Marmor", {{-66.5, 0, -2.4}, {-62.4, 0.6, 2.4}},
              2.0);
    add_solid(b, "Altar", kSector, "Kammer.Stein", {{-65.2, 0.6, -0.8}, {-64.2, 1.45, 0.8}}, 1.2);
    Mesh crystal = crystal_mesh(0.2, 0.55);
    // The mesh is made around its own origin, so it is moved to the same point that add_shape is
    // given below; change both together.
    crystal.translate(plan::kCrystal);
    ObjectFlags glowing;
    glowing.light = false;
    add_shape(b, "Kristall", kSector, "Kammer.Kristall", std::move(crystal), plan::kCrystal,
              glowing);
    add_zombie_marker(b, "Zombie.Kammer", kSector, "Kammer.Boden", -60, -4.5, 300);
}

}  // namespace umo::demo
