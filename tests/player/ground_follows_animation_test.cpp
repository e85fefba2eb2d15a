// A ground object an animation carries is found where it went, also when it
// moves along z alone or along x alone: the ground lookup takes the move in.
#include <gtest/gtest.h>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "player/physicengine.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo {
namespace {

TEST(GroundFollowsAnimation, APlatformCarriedAlongOneAxisIsGroundWhereItWent) {
    for (const int axis : {0, 2}) {
        SCOPED_TRACE(axis);
        FakePlatform platform;
        platform.set_ticks(5000);
        World world;
        TObjekt& player = world.add_objekt();
        TObjekt& ground = world.add_objekt();
        ground.name = "Platform";
        ground.boden = true;
        ground.sector = 3;
        for (const auto& [x, z] : {std::pair{-1.0, -1.0}, std::pair{1.0, -1.0}, std::pair{1.0, 1.0},
                                   std::pair{-1.0, 1.0}}) {
            ground.addpunkt(x, 0.25, z);
        }
        ground.flache = {{Corner{1, 0, 0}, Corner{2, 0, 0}, Corner{3, 0, 0}},
                         {Corner{1, 0, 0}, Corner{3, 0, 0}, Corner{4, 0, 0}}};
        // Enough small tiles all around for the lookup to lay out a grid
        // whose cells tell the platform's two places apart.
        for (int t = 0; t < 81; ++t) {
            TObjekt& tile = world.add_objekt();
            tile.boden = true;
            const int column = t % 9, row = t / 9;
            tile.pos = {-200.0 + 50 * column, 0, -200.0 + 50 * row, 0, 0, 0};
            for (const auto& [x, z] : {std::pair{-1.0, -1.0}, std::pair{1.0, -1.0},
                                       std::pair{1.0, 1.0}, std::pair{-1.0, 1.0}}) {
                tile.addpunkt(x, 0, z);
            }
            tile.flache = ground.flache;
        }
        std::array<double, 6> away{};
        away[static_cast<size_t>(axis)] = 60;
        player.pos = {away[0], 20, away[2], 0, 0, 0};
        Tphysicengine physics(world);
        TAnimationAction animations(world, platform);

        physics.Height(0);  // nothing under the player yet
        EXPECT_FALSE(player.complete);

        TAnimation& a = world.add_animation();
        a.objekt = "Platform";
        a.art = 1;
        a.keys = {1000, 0};
        a.fade = {0};
        a.pos = {away, away};
        start_now(a, platform);
        animations.action();
        ASSERT_EQ(ground.pos, away);
        player.pos[1] = 20;
        physics.Height(0);
        EXPECT_TRUE(player.complete);
        EXPECT_EQ(player.mz, 0.25);
        EXPECT_EQ(world.current_sector, 3);
    }
}

}  // namespace
}  // namespace umo
