// The objects a frame's physics moves besides the player: those with the
// enemy flag after objekte[0], kept in order from the announcements.
#include <gtest/gtest.h>

#include <vector>

#include "player/walkers.h"
#include "scene/world.h"

namespace umo {
namespace {

TEST(Walkers, AreTheFlaggedObjectsAfterThePlayerInOrder) {
    World world;
    for (const bool wall : {true, true, false, true, false}) world.add_objekt().wall = wall;
    Walkers walkers;
    // The player's own flag does not make it a walker: its physics runs once.
    EXPECT_EQ(walkers.of(world), (std::vector<int32_t>{1, 3}));

    world.objekte[4]->wall = true;
    world.objekt_flagged(4);
    world.objekte[1]->wall = false;
    world.objekt_flagged(1);
    world.objekt_flagged(2);         // announced, but still without the flag
    world.add_objekt().wall = true;  // new records are taken in by the size
    EXPECT_EQ(walkers.of(world), (std::vector<int32_t>{3, 4, 5}));

    world.objekte[1]->wall = true;
    world.objekt_flagged(1);
    world.objekt_flagged(1);  // twice: still once in the list
    EXPECT_EQ(walkers.of(world), (std::vector<int32_t>{1, 3, 4, 5}));

    // So many announcements that the log is let go: the list is made afresh.
    world.objekte[3]->wall = false;
    for (int i = 0; i < 5000; ++i) world.objekt_flagged(3);
    EXPECT_EQ(walkers.of(world), (std::vector<int32_t>{1, 4, 5}));
}

}  // namespace
}  // namespace umo
