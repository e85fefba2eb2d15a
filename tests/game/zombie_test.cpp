/*
 * Covers the making of zombies from level markers and the ways the player harms them: shots
 * through Treff() and kicks through kick(). Building turns each marker into a zombie in level
 * order, placed behind the level's objects and the 16 weapon parts. Hits and kicks choose damage
 * and the new stage by random draws, which the tests queue by range and, for Treff(), also check
 * in order.
 */
#include <GL/gl.h>

#include "game/game_fixture.h"

namespace umo::test {

namespace {

class Zombies : public GameTest {};

TEST_F(Zombies, MarkersBecomeNumberedZombiesAndDisappear) {
    // The wall flag is what makes an object a marker, so the player is given it here to show that
    // object 0 is skipped.
    player().wall = true;  // the player is never a marker
    TObjekt& a = add_marker(1, 2, 30);
    world.add_objekt();  // an ordinary object
    TObjekt& b = add_marker(-4, 5, 200);
    TObjekt& c = add_marker(7, -8, 359);
    a.pos[1] = 0.5;
    // One draw from 3 per zombie picks its material as an offset from tex_l2.
    rng.queue(3, {2, 0, 1});
    build();
    // The player, three markers and the ordinary object make 5; zombies then start at 5 + 16 = 21.
    EXPECT_EQ(world.ob_l, 5);
    EXPECT_EQ(vrask->ob_l2, 5 + 16);
    ASSERT_EQ(world.objekte.size(), 5u + 16u + 3u);
    const TObjekt* markers[] = {&a, &b, &c};
    const int32_t materials[] = {2, 0, 1};
    for (int32_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const TObjekt& z = zombie(n);
        EXPECT_EQ(z.name, "Zombie_" + std::to_string(n));
        EXPECT_EQ(z.pos, markers[n]->pos);
        EXPECT_TRUE(z.wall);
        EXPECT_FALSE(z.solid);
        EXPECT_EQ(z.texture, vrask->tex_l2 + materials[n]);
        EXPECT_EQ(z.punkte.size(), 3u);
        EXPECT_EQ(z.hp, 100);
        EXPECT_EQ(z.stage, 0);
        EXPECT_TRUE(z.listed);
        EXPECT_TRUE(glIsList(z.list));
        // The marker loses its flag and is hidden, while the zombie carries wall itself from now
        // on.
        EXPECT_FALSE(markers[n]->wall);
        EXPECT_FALSE(markers[n]->visible);
    }
    EXPECT_TRUE(player().wall);
    EXPECT_TRUE(player().visible);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(world.texturen[static_cast<size_t>(vrask->tex_l2) + k]->def);
    }
}

TEST_F(Zombies, ALevelWithoutMarkersHasNone) {
    build();
    EXPECT_EQ(static_cast<size_t>(vrask->ob_l2), world.objekte.size());
    // A shot with nobody to hit still costs its 2 from the magazine.
    vrask->shoot_gun();
    vrask->kick();
    ki->Ki();
    EXPECT_EQ(world.magazine, 10);
    EXPECT_EQ(world.game_animationen.size(), 11u);
}

struct TreffCase {
    int32_t stage, hp;
    std::vector<std::pair<int32_t, int32_t>> draws;  // range, value in order
    int32_t stage_after, hp_after;
};

class TreffCases : public Zombies, public ::testing::WithParamInterface<TreffCase> {};

TEST_P(TreffCases, DamageAndTheNewState) {
    const TreffCase& c = GetParam();
    add_marker(0, -5, 0);
    build();
    // Building draws the material as well, so the record is emptied to leave only Treff's own
    // draws.
    rng.asked.clear();
    for (const auto& [range, value] : c.draws) rng.queue(range, {value});
    TObjekt& z = zombie(0);
    z.stage = c.stage;
    z.hp = c.hp;
    vrask->Treff(vrask->ob_l2);
    EXPECT_EQ(z.stage, c.stage_after);
    EXPECT_EQ(z.hp, c.hp_after);
    // The list is dropped even when the stage stays the same.
    EXPECT_FALSE(z.listed);
    std::vector<int32_t> ranges;
    for (const auto& d : c.draws) ranges.push_back(d.first);
    // Compares the ranges in order, so an added, missing or swapped draw fails even if the result
    // happens to match.
    EXPECT_EQ(rng.asked, ranges);
}

// Damage is 10 plus a draw from 40, so 15 makes 25 and takes 20 to 0, not to -5. The next draw
// depends on the stage: a killed walker draws from 5, others from 3. An idle survivor draws from 7
// first, and a 0 there kills it despite the 90 hp it would have left.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreffCases,
    ::testing::Values(
        // Killing hits: five dying states for a walking zombie, three otherwise.
        TreffCase{1, 20, {{40, 15}, {5, 3}}, 8, 0}, TreffCase{1, 20, {{40, 15}, {5, 4}}, 9, 0},
        TreffCase{1, 10, {{40, 0}, {5, 0}}, 2, 0}, TreffCase{7, 5, {{40, 39}, {3, 1}}, 4, 0},
        TreffCase{0, 30, {{40, 25}, {3, 2}}, 5, 0},
        // An idle zombie that survives: one in seven dies outright...
        TreffCase{0, 100, {{40, 0}, {7, 0}, {3, 1}}, 4, 0},
        // ... else it is startled or starts walking.
        TreffCase{0, 100, {{40, 39}, {7, 3}, {5, 0}}, 6, 51},
        TreffCase{0, 100, {{40, 0}, {7, 6}, {5, 1}}, 10, 90},
        TreffCase{0, 100, {{40, 0}, {7, 1}, {5, 2}}, 1, 90},
        TreffCase{0, 100, {{40, 0}, {7, 1}, {5, 4}}, 1, 90},
        // Others keep their state.
        TreffCase{6, 100, {{40, 0}}, 6, 90}, TreffCase{12, 50, {{40, 39}}, 12, 1}));

TEST_F(Zombies, TwoHitsLeaveAWalkingZombieStandingAndTenAlwaysKill) {
    add_marker(0, -5, 0);
    build();
    TObjekt& z = zombie(0);
    z.stage = 1;
    // The highest draw makes 49 per hit: 100 - 49 - 49 = 2.
    rng.queue(40, {39, 39});
    vrask->Treff(vrask->ob_l2);
    vrask->Treff(vrask->ob_l2);
    EXPECT_EQ(z.hp, 2);
    EXPECT_EQ(z.stage, 1);
    z.hp = 100;
    // Even the weakest hit takes 10, so ten are enough for 100; the loop stops at 0 so that a dead
    // zombie is not hit again.
    for (int i = 0; i < 10 && z.hp > 0; ++i) vrask->Treff(vrask->ob_l2);
    EXPECT_EQ(z.hp, 0);
}

class Kick : public Zombies {
  protected:
    void SetUp() override {
        add_marker(0, -1.0, 0);              // 0: in reach straight ahead
        add_marker_at_bearing(15, 1.4, 0);   // 1: in reach, near the window's edge
        add_marker(0, -1.6, 0);              // 2: too far
        add_marker_at_bearing(-21, 0.5, 0);  // 3: outside the window
        add_marker(0, -1.5, 0);              // 4: exactly at reach
        build();
        silence();
    }
};

TEST_F(Kick, ReachesZombiesInTheWindowWithinReach) {
    // Values are used up in zombie order by those in reach: 0 gets the 0 and stage 11, while 1 and
    // 4 get a 1 and stage 12.
    rng.queue(2, {0, 1, 1});
    for (int n = 0; n < 5; ++n) zombie(n).startframe = 1234;
    vrask->kick();
    EXPECT_EQ(zombie(0).stage, 11);
    EXPECT_EQ(zombie(1).stage, 12);
    EXPECT_EQ(zombie(4).stage, 12);
    EXPECT_EQ(zombie(2).stage, 0);
    EXPECT_EQ(zombie(3).stage, 0);
    for (int n : {0, 1, 4}) {
        // Resetting startframe makes the knock-back animation begin afresh; 1234 was set
        // beforehand to make the reset visible.
        EXPECT_EQ(zombie(n).startframe, 0);
        EXPECT_EQ(zombie(n).hp, 90);  // a kick is a hit too
    }
    EXPECT_EQ(zombie(2).hp, 100);
    EXPECT_EQ(zombie(2).startframe, 1234);
    EXPECT_TRUE(playing(TVrask::wav_kick));
}

TEST_F(Kick, AZombieInTheFirstKickedStateCannotBeKickedAgain) {
    zombie(0).stage = 11;
    zombie(1).stage = 12;
    zombie(4).hp = 0;
    zombie(4).stage = 2;
    // One value is enough, because only zombie 1 can be kicked: 0 is already in stage 11 and 4 has
    // no hp left.
    rng.queue(2, {0});
    vrask->kick();
    EXPECT_EQ(zombie(0).hp, 100);
    EXPECT_EQ(zombie(1).stage, 11);
    EXPECT_EQ(zombie(1).hp, 90);
    EXPECT_EQ(zombie(4).hp, 0);
    EXPECT_EQ(zombie(4).stage, 2);
}

TEST_F(Kick, AKickThatKillsDrawsADyingState) {
    zombie(0).hp = 5;
    zombie(0).stage = 1;
    // The zombie was walking, yet a fatal kick draws from 3, not from the 5 that a fatal shot at a
    // walker uses; 1 gives stage 4.
    rng.queue(3, {1});
    vrask->kick();
    EXPECT_EQ(zombie(0).hp, 0);
    EXPECT_EQ(zombie(0).stage, 4);
}

TEST_F(Kick, AKickThatReachesNobodyIsSilent) {
    // Turned around, the player has all five zombies behind, outside the window.
    player().pos[4] = 180;
    vrask->kick();
    EXPECT_FALSE(playing(TVrask::wav_kick));
    for (int n = 0; n < 5; ++n) EXPECT_EQ(zombie(n).hp, 100);
}

TEST_F(Zombies, LifeBelowZeroIsClamped) {
    build();
    world.life = -3;
    vrask->lifecheck();
    EXPECT_EQ(world.life, 0);
    world.life = 5;
    vrask->lifecheck();
    EXPECT_EQ(world.life, 5);
}

}  // namespace

}  // namespace umo::test
