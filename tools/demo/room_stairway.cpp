#include "demo/level_pieces.h"
#include "demo/level_plan.h"
#include "demo/rooms.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 1;
constexpr double kTop = 3.9;

}  // namespace

void build_stairway(LevelBuilder& b) {
    // From the archway (x -4) eight steps of 0.25 climb to a landing 2.0 high
    // that runs on through the hall's wall (x -15.2) to the balcony.
    add_floor(b, "Treppe.Boden", kSector, "Treppe.Boden", -6.2, -1.2, -4.0, 1.2, 0, 1.6);
    add_stairs(b, "Treppe.Stufen", kSector, "Treppe.Boden", -6.2, -1.2, 1.2, 0, 8, 0.25, 0.4,
               false);
    add_block(b, "Treppe.Absatz", kSector, "Treppe.Boden",
              {{-15.2, 0, -1.2}, {-9.4, plan::kBalconyTop, 1.2}}, 1.6);
    add_solid(b, "Treppe.Mauer.Nord", kSector, "Treppe.Mauer", {{-14.6, 0, 1.2}, {-4.6, kTop, 1.8}},
              3.0);
    add_solid(b, "Treppe.Mauer.Sued", kSector, "Treppe.Mauer",
              {{-14.6, 0, -1.8}, {-4.6, kTop, -1.2}}, 3.0);
    add_decor(b, "Treppe.Decke", kSector, "Treppe.Decke", {{-14.6, 3.6, -1.8}, {-4.0, kTop, 1.8}},
              2.0);
    // Above the courtyard's wall the stairway's own front closes the roof.
    add_decor(b, "Treppe.Giebel", kSector, "Treppe.Mauer", {{-4.6, 3.0, -1.8}, {-4.0, 3.6, 1.8}},
              3.0);
}

}  // namespace umo::demo
