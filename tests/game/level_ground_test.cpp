#include "game/game_fixture.h"
#include "player/physicengine.h"

namespace umo::test {

namespace {

// A flat square [x0, x1] x [z0, z1] at height y as two faces of o.
void square(TObjekt& o, double x0, double z0, double x1, double z1, double y) {
    o.punkte = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    o.flache = {Face{Corner{1}, Corner{2}, Corner{3}}, Face{Corner{1}, Corner{3}, Corner{4}}};
    o.setpos(0, 0, 0);
}

class LevelGround : public GameTest {};

TEST_F(LevelGround, OnlyTheLevelsOwnObjectsAreGround) {
    TObjekt& floor = world.add_objekt();
    floor.boden = true;
    square(floor, -5, -5, 5, 5, 0);
    add_marker(3, 3, 0);
    build();
    // A zombie and a weapon part flagged as ground, with faces under the
    // player, just above the floor: the game module's objects never carry.
    for (TObjekt* o : {&zombie(0), &vrask->weapon_part(0)}) {
        square(*o, -1, -1, 1, 1, 0.3);
        o->boden = true;
    }
    Tphysicengine physics(world);
    player().setpos(0, 1, 0);
    player().altx = player().alty = 0;
    physics.Height(0);
    EXPECT_TRUE(player().complete);
    EXPECT_NEAR(player().mz, 0, 1e-9);
}

}  // namespace

}  // namespace umo::test
