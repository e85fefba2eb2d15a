#include "demo/level_pieces.h"
#include "demo/props.h"
#include "demo/rooms.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 3;
constexpr double kCeiling = 2.1;
// The gate sits in the middle of the two walls at the corridor's end.
constexpr double kGateX = -42.3;
constexpr double kGateZ = -kDoorWidth / 2;

}  // namespace

void build_corridor(LevelBuilder& b) {
    add_floor(b, "Gang.Boden", kSector, "Gang.Boden", -42, -1, -30, 1, 0, 1.6);
    add_solid(b, "Gang.Mauer.Nord", kSector, "Gang.Beton", {{-42, 0, 1}, {-30.6, 2.35, 1.5}}, 2.0);
    add_solid(b, "Gang.Mauer.Sued", kSector, "Gang.Beton", {{-42, 0, -1.5}, {-30.6, 2.35, -1}},
              2.0);
    add_decor(b, "Gang.Decke", kSector, "Gang.Beton", {{-42, kCeiling, -1.5}, {-30.6, 2.35, 1.5}},
              2.0);
    add_wall(b, "Gang.Stirn", kSector, "Gang.Beton", {{kGateX, 0, -1.5}, {-42, 2.35, 1.5}}, false,
             {{-kDoorWidth / 2, kDoorWidth / 2, 0, kDoorHeight}}, 2.0);
    add_zombie_marker(b, "Zombie.Gang", kSector, "Gang.Boden", -39.5, 0.3, 270);

    // The gate: hinged at its south edge, ground while closed; the script
    // swings it open with an animation and switches its ground off.
    const realo hinge{kGateX, 0, kGateZ};
    Mesh leaf = door_leaf_mesh();
    leaf.translate(hinge);
    ObjectFlags flags;
    flags.boden = true;
    flags.listed = false;
    b.add_object("Tor", kSector, "Gang.Tuer", std::move(leaf), hinge, flags);
}

}  // namespace umo::demo
