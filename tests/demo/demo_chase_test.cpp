#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "demo_dir.h"
#include "game/bearing.h"
#include "player/physicengine.h"
#include "scene/world.h"

namespace umo::test {
namespace {

// A zombie from its marker walks up to a player who stands still, as the
// enemy AI walks it (turning 5 degrees a frame toward the player unless
// within 3, then a step of 0.055 along its heading) under the runtime's own
// physics, until it is within striking reach (1.0). The AI has no way round
// an obstacle: a pillar on its way holds it for good.
class DemoChase : public ::testing::Test {
  protected:
    // Frames the zombie of the named marker takes; -1 when it never gets there.
    static int frames_to_reach(const std::string& marker, double x, double z) {
        Random random(0);
        World world;
        world.objekte = read_game_file(demo_file("game.umg"), random).objekte;
        int32_t index = -1;
        for (size_t i = 0; i < world.objekte.size(); ++i) {
            TObjekt& o = *world.objekte[i];
            o.altx = o.pos[0];
            o.alty = o.pos[2];
            if (o.name == marker) index = static_cast<int32_t>(i);
        }
        if (index < 0) return -1;
        world.objekte[0]->setpos(x, 1, z);
        TObjekt& zombie = *world.objekte[static_cast<size_t>(index)];
        Tphysicengine physics(world);
        for (int frame = 0; frame < 2000; ++frame) {
            if (distance_to_player(world, zombie) < 1.0) return frame;
            step(world, zombie);
            physics.Height(index);
            physics.jumper(index);
            physics.back(index);
        }
        return -1;
    }

    static void step(const World& world, TObjekt& zombie) {
        const double bearing = bearing_to_player(world, zombie);
        double& heading = zombie.pos[4];
        if (heading + 3 < bearing) {
            heading += 5;
        } else if (heading - 3 > bearing) {
            heading -= 5;
        }
        const double a = into_circle(heading) * 0.017453292519943295;
        zombie.pos[0] += 0.055 * std::sin(a);
        zombie.pos[2] += 0.055 * std::cos(a);
    }
};

// The player comes down from the balcony at x -19.5 and crosses the hall to
// the corridor's door at x -30, along z 0, between two rows of pillars.
TEST_F(DemoChase, TheHallsZombiesReachThePlayerAnywhereOnTheWayThroughIt) {
    for (const char* marker : {"Zombie.Halle.1", "Zombie.Halle.2"}) {
        for (double x = -19.5; x >= -29.5; x -= 1.0) {
            EXPECT_GE(frames_to_reach(marker, x, 0), 0) << marker << " toward x " << x;
        }
    }
}

}  // namespace
}  // namespace umo::test
