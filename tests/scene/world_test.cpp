#include "scene/world.h"

#include <gtest/gtest.h>

#include "scene_fixtures.h"

namespace umo::test {
namespace {

// This program links the scene and core alone: a World, sounds registry
// included, is made and destroyed without the audio code.
TEST(World, HoldsALevelsRecordsAtStableAddresses) {
    World world;
    GameFile g = small_level(world.random);
    world.objekte = std::move(g.objekte);
    world.skripte = std::move(g.skripte);
    const TObjekt* player = world.objekt_at(0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "Player");

    for (int i = 0; i < 100; ++i) world.add_objekt();
    EXPECT_EQ(world.objekt_at(0), player);
    EXPECT_EQ(world.objekt_at(101), world.objekte.back().get());
    EXPECT_EQ(world.objekt_at(102), nullptr);
    EXPECT_EQ(world.objekt_at(-1), nullptr);
    EXPECT_NE(world.skript_at(1), nullptr);
    EXPECT_EQ(world.skript_at(2), nullptr);
    EXPECT_EQ(world.sound_at(0), nullptr);
}

}  // namespace
}  // namespace umo::test
