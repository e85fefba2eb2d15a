#include "demo/level_pieces.h"
#include "demo/level_plan.h"
#include "demo/props.h"
#include "demo/rooms.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 2;
constexpr double kCeiling = 3.6;

void add_shell(LevelBuilder& b) {
    add_floor(b, "Halle.Boden", kSector, "Halle.Boden", -30, -8, -15.2, 8, 0, 3.2);
    add_wall(b, "Halle.Mauer.Ost", kSector, "Halle.Mauer",
             {{-15.2, 0, -8.6}, {-14.6, kCeiling, 8.6}}, false, {{-1.2, 1.2, 0, kCeiling}}, 1.6);
    add_solid(b, "Halle.Mauer.Nord", kSector, "Halle.Mauer",
              {{-30.6, 0, 8}, {-15.2, kCeiling, 8.6}}, 1.6);
    add_solid(b, "Halle.Mauer.Sued", kSector, "Halle.Mauer",
              {{-30.6, 0, -8.6}, {-15.2, kCeiling, -8}}, 1.6);
    add_wall(b, "Halle.Mauer.West", kSector, "Halle.Mauer", {{-30.6, 0, -8}, {-30, kCeiling, 8}},
             false, {{-1, 1, 0, 2.0}}, 1.6);
    add_decor(b, "Halle.Decke", kSector, "Halle.Decke",
              {{-30.6, kCeiling, -8.6}, {-14.6, 3.9, 8.6}}, 2.4);
    int32_t n = 0;
    for (const double x : {-19.0, -23.0, -27.0}) {
        add_decor(b, "Halle.Balken." + std::to_string(++n), kSector, "Halle.Decke",
                  {{x - 0.15, 3.35, -8}, {x + 0.15, kCeiling, 8}}, 2.4, kAllFaces & ~kPosY);
    }
}

// The landing of the stairway goes on as a balcony; its front edge is the
// ledge, 2.0 above the floor. Rails on its sides, none at the front; they are
// lower than the eye and stop the player as a step too high.
void add_balcony(LevelBuilder& b) {
    add_block(b, "Balkon", kSector, "Halle.Stein",
              {{-18, 0, -1.2}, {-15.2, plan::kBalconyTop, 1.2}}, 1.6);
    add_block(b, "Balkon.Gelaender.Nord", kSector, "Halle.Holz",
              {{-18, plan::kBalconyTop, 1.1}, {-15.2, 2.8, 1.2}}, 1.0);
    add_block(b, "Balkon.Gelaender.Sued", kSector, "Halle.Holz",
              {{-18, plan::kBalconyTop, -1.2}, {-15.2, 2.8, -1.1}}, 1.0);
    // Where the player stands at the edge: the script warns of the drop.
    add_trigger(b, "Balkon.Kante", kSector, "Halle.Stein", {-17.6, 3.0, 0});
}

void add_furniture(LevelBuilder& b) {
    int32_t n = 0;
    for (const double x : {-20.5, -25.5}) {
        for (const double z : {-4.5, 4.5}) {
            add_solid(b, "Halle.Pfeiler." + std::to_string(++n), kSector, "Halle.Stein",
                      {{x - 0.3, 0, z - 0.3}, {x + 0.3, kCeiling, z + 0.3}}, 1.6);
        }
    }
    add_solid(b, "Halle.Kiste.1", kSector, "Halle.Holz", {{-29.4, 0, 6.0}, {-28.5, 0.9, 6.9}}, 0.9);
    add_solid(b, "Halle.Kiste.2", kSector, "Halle.Holz", {{-29.3, 0, 4.9}, {-28.5, 0.8, 5.7}}, 0.8);
    add_solid(b, "Halle.Kiste.3", kSector, "Halle.Holz", {{-17.2, 0, -7.4}, {-16.4, 0.8, -6.6}},
              0.8);
}

void add_fan_and_lamps(LevelBuilder& b) {
    const realo hub{plan::kHallSpot.x, 3.35, 0};
    Mesh fan = ceiling_fan_mesh();
    fan.translate(hub);
    add_shape(b, "Ventilator", kSector, "Halle.Metall", std::move(fan), hub, {});
    // The lamps hang still and dark until the hall wakes; a sway animation
    // names each of them, which keeps them out of display lists so that the
    // script's light switch shows at once.
    const realo hangs[] = {{-19, 3.35, 3}, {-27, 3.35, -3}};
    int32_t n = 0;
    for (const realo& at : hangs) {
        Mesh lamp = hanging_lamp_mesh();
        lamp.translate(at);
        ObjectFlags flags;
        flags.solid = false;
        flags.listed = false;
        add_shape(b, "Lampe." + std::to_string(++n), kSector, "Halle.Lampe", std::move(lamp), at,
                  flags);
    }
    // The middle of the hall floor, 3 below it: only a player down in the hall
    // comes within 6 of it, not one on the balcony.
    add_trigger(b, "Halle.Mitte", kSector, "Halle.Boden", {-22, -3, 0});
}

}  // namespace

void build_hall(LevelBuilder& b) {
    add_shell(b);
    add_balcony(b);
    add_furniture(b);
    add_fan_and_lamps(b);
    // Each has a clear way to the player on the hall's middle line, past the
    // pillars (the zombies walk straight at the player). The first sees the
    // player land from the balcony; the second sees the player cross the hall.
    add_zombie_marker(b, "Zombie.Halle.1", kSector, "Halle.Boden", -22.5, -4.5, 0);
    add_zombie_marker(b, "Zombie.Halle.2", kSector, "Halle.Boden", -27.5, 4, 200);
}

}  // namespace umo::demo
