/*
 * Drives zombies through noticing, turning, walking, striking, dying, being startled and being
 * kicked. A test places a zombie, forces its stage and sometimes its startframe, then either calls
 * one step such as moveEnemy() directly or runs whole frames on a clock that it moves by hand.
 * Random outcomes are fixed through rng.queue(range, values), which must happen before the frame
 * that draws them. The stages used are 0 idle, 1 walking, 3 dead, 7 striking, 6 and 10 startled,
 * 11 and 12 knocked back, and 2, 4, 5, 8 and 9 dying.
 */
#include <GL/gl.h>

#include "game/bearing.h"
#include "game/game_fixture.h"

namespace umo::test {

namespace {

class Ki : public GameTest {
  protected:
    // One zombie at the bearing and distance, facing heading.
    TObjekt& one_zombie(double bearing, double dist, double heading) {
        add_marker_at_bearing(bearing, dist, heading);
        build();
        // Clears what playing() reports, so that a sound found later was started by the test
        // itself.
        silence();
        return zombie(0);
    }
};

struct NoticeCase {
    double bearing, dist, heading;
    bool crouched;
    bool notices;
};

class Notice : public Ki, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Notice, BySightAtAnyDistanceOrByHearingNearby) {
    const NoticeCase& c = GetParam();
    TObjekt& z = one_zombie(c.bearing, c.dist, c.heading);
    if (c.crouched) platform.press(Key::Ctrl);
    // ob_l2 is the index of the first zombie in world.objekte, here the only one.
    ki->realize(vrask->ob_l2);
    EXPECT_EQ(z.stage, c.notices ? 1 : 0);
    // Noticing clears listed together with the stage change; a zombie that stays idle keeps the
    // list it was built with.
    EXPECT_EQ(z.listed, !c.notices);
}

// The cases bracket both limits: sight ends between 39 and 41 degrees off the heading, hearing
// between 1.9 and 2.1 units. Angles are compared as plain numbers, so 355 against 10 counts as 345
// apart, not 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, Notice,
    ::testing::Values(NoticeCase{100, 500, 100, false, true},  // seen far away
                      NoticeCase{139, 50, 100, true, true},    // seen, crouching or not
                      NoticeCase{141, 50, 100, false, false},  // outside the sight window
                      NoticeCase{355, 50, 10, false, false},   // no wrap-around at 0/360
                      NoticeCase{280, 1.9, 100, false, true},  // heard behind it
                      NoticeCase{280, 1.9, 100, true, false},  // not while crouching
                      NoticeCase{280, 2.1, 100, false, false}));

TEST_F(Ki, TurningGoesTheLongWayAcrossZero) {
    TObjekt& z = one_zombie(350, 5, 10);
    z.stage = 1;
    // The raw 10 is below the raw 350, so each call adds 5, although turning down through zero
    // would be only 20 degrees.
    for (double expected : {15.0, 20.0, 25.0}) {
        ki->drehenemy(vrask->ob_l2);
        EXPECT_DOUBLE_EQ(z.pos[4], expected);
    }
    z.pos[4] = 348;
    ki->drehenemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[4], 348);  // within the slack
    z.pos[4] = 360;
    ki->drehenemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[4], 355);
}

TEST_F(Ki, AWalkingZombieStepsAlongItsHeadingAndKnockedBackAgainstIt) {
    TObjekt& z = one_zombie(0, 5, 0);  // at z = -5, facing +z toward the player
    z.stage = 1;
    ki->moveEnemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[0], 0);
    EXPECT_DOUBLE_EQ(z.pos[2], -5 + 0.055);
    // Headings outside 0 to 360 must work as they stand: -270 and 450 both point along +x, so only
    // pos[0] changes from here on.
    z.pos[4] = -270;  // 90
    ki->moveEnemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[0], 0.055);
    z.stage = 12;
    z.pos[4] = 450;  // 90
    ki->moveEnemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[0], 0.055 - 0.07);
    EXPECT_DOUBLE_EQ(z.pos[2], -5 + 0.055);
}

TEST_F(Ki, ANoticingZombieFollowsThePlayer) {
    TObjekt& z = one_zombie(20, 5, 20);
    frame();
    EXPECT_EQ(z.stage, 1);
    // Measured after the noticing frame, so that exactly the ten frames that follow count: 10
    // steps of 0.055 bring the zombie 0.55 closer.
    const double before = distance_to_player(world, z);
    frames(10, 16);
    EXPECT_NEAR(distance_to_player(world, z), before - 10 * 0.055, 1e-9);
    EXPECT_FALSE(z.listed);
}

TEST_F(Ki, NearThePlayerAZombieStrikesAndBlowsRepeatBeforeTheAttackEnds) {
    TObjekt& z = one_zombie(0, 0.9, 0);
    z.stage = 1;
    // A blow takes the drawn value plus 2: the 0 costs 2 (100 to 98) and the 7 costs 9 (98 to 89).
    rng.queue(8, {0, 7});
    frame();
    EXPECT_EQ(z.stage, 7);
    EXPECT_EQ(world.life, 98);
    EXPECT_TRUE(playing(TVrask::wav_blow));
    // The next blow needs more than the attack length less 300 ms since the last one, so this
    // exact value must not strike and the extra millisecond must.
    platform.advance(kZombieAttackLength - 300);
    frame();
    EXPECT_EQ(world.life, 98);  // not yet
    platform.advance(1);
    frame();
    EXPECT_EQ(world.life, 89);
    // The player steps back: the zombie walks again.
    player().pos[2] = 5;
    frame();
    EXPECT_EQ(z.stage, 1);
    EXPECT_EQ(world.life, 89);
}

TEST_F(Ki, LifeIsClampedAtZeroAfterAFatalBlow) {
    TObjekt& z = one_zombie(0, 0.5, 0);
    z.stage = 7;
    world.life = 3;
    // A draw of 4 makes a blow of 6, which would leave 3 - 6 = -3.
    rng.queue(8, {4});
    frame();
    EXPECT_EQ(world.life, 0);
}

TEST_F(Ki, EachZombieKeepsItsOwnWalkTiming) {
    // Heading 90 with the player at bearing 0 lies outside the sight window, so neither zombie
    // starts walking before the test says so.
    add_marker_at_bearing(0, 50, 90);
    add_marker_at_bearing(0, 60, 90);
    build();
    zombie(0).stage = 1;
    frame();
    platform.advance(500);
    zombie(1).stage = 1;
    frame();
    platform.advance(200);
    frame();
    // Zombie 0 is 700 ms into its walk, zombie 1 200 ms.
    EXPECT_NEAR(zombie(0).punkte[0].y, kZombiePoseY * 0.7, 1e-9);
    EXPECT_NEAR(zombie(1).punkte[0].y, kZombiePoseY * 0.2, 1e-9);
    platform.advance(kZombieWalkLength);  // zombie 0 begins a new cycle
    frame();
    EXPECT_EQ(zombie(0).startframe, static_cast<int32_t>(platform.ticks()));
}

struct DyingCase {
    int32_t stage;
    bool steps_forward;
};

class Dying : public Ki, public ::testing::WithParamInterface<DyingCase> {};

TEST_P(Dying, EndsDeadInItsFinalPoseFromANewList) {
    const DyingCase& c = GetParam();
    TObjekt& z = one_zombie(0, 5, 0);
    const uint32_t first_list = z.list;
    z.hp = 0;
    z.stage = c.stage;
    z.listed = false;
    frame();
    // An hp of -10 marks a death whose animation has begun, and -20 further down one that has
    // finished.
    EXPECT_EQ(z.hp, -10);
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()));
    const double start_z = z.pos[2];
    frames(4, kZombieDyingLength / 4);  // exactly the length: not over yet
    EXPECT_EQ(z.stage, c.stage);
    EXPECT_EQ(z.pos[2] > start_z, c.steps_forward);
    platform.advance(1);
    frame();
    EXPECT_EQ(z.stage, 3);
    EXPECT_EQ(z.hp, -20);
    EXPECT_TRUE(z.listed);
    EXPECT_TRUE(glIsList(z.list));
    // A different name shows that a new list was made; the check after it shows that the old one
    // was freed and not leaked.
    EXPECT_NE(z.list, first_list);
    EXPECT_FALSE(glIsList(first_list));  // the standing pose's list is gone
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY, 1e-9);
    const auto pos = z.pos;
    const uint32_t list = z.list;
    // Further frames must neither move the body nor rebuild its list.
    frames(3, 100);
    EXPECT_EQ(z.pos, pos);  // dead stays dead
    EXPECT_EQ(z.list, list);
}

INSTANTIATE_TEST_SUITE_P(States, Dying,
                         ::testing::Values(DyingCase{2, false}, DyingCase{4, false},
                                           DyingCase{5, false}, DyingCase{8, true},
                                           DyingCase{9, true}));

struct StartledCase {
    int32_t stage;
    TVrask::Wav sound;
};

class Startled : public Ki, public ::testing::WithParamInterface<StartledCase> {};

TEST_P(Startled, CriesTurnsAfterAMomentThenWalks) {
    const StartledCase& c = GetParam();
    TObjekt& z = one_zombie(60, 5, 0);
    z.stage = c.stage;
    frame();
    EXPECT_TRUE(playing(c.sound));
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()));
    // Turning toward the player at 60 starts only once more than 200 ms have passed: at 200 the
    // heading is still 0, at 201 it is 5.
    frames(1, 200);
    EXPECT_DOUBLE_EQ(z.pos[4], 0);  // not before 200 ms
    frames(1, 1);
    EXPECT_DOUBLE_EQ(z.pos[4], 5);
    // Silenced again so that the last sound check proves the cry is not repeated on the way back
    // to walking.
    silence();
    platform.advance(kZombieStartledLength);
    frame();
    EXPECT_EQ(z.stage, 1);
    EXPECT_FALSE(playing(c.sound));
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()));
}

INSTANTIATE_TEST_SUITE_P(States, Startled,
                         ::testing::Values(StartledCase{6, TVrask::wav_startled_a},
                                           StartledCase{10, TVrask::wav_startled_b}));

TEST_F(Ki, AKickedZombieSlidesBackThenWalksAgain) {
    TObjekt& z = one_zombie(0, 1.0, 0);
    player().pos[4] = 0;
    vrask->kick();  // random(2) = 0: state 11
    ASSERT_EQ(z.stage, 11);
    // Start position is read after this frame, which leaves only the slides of the timed frames to
    // be counted.
    frame();  // begins the knock-back
    const double start_z = z.pos[2];
    frames(3, 100);
    EXPECT_NEAR(z.pos[2], start_z - 3 * 0.07, 1e-12);
    frames(1, 99);  // 399 ms: the last slide
    // Now 400 ms in, where sliding has stopped; the frames at 100, 200, 300 and 399 ms gave the
    // four steps of 0.07.
    frames(1, 1);
    frames(1, 300);
    EXPECT_NEAR(z.pos[2], start_z - 4 * 0.07, 1e-12);
    EXPECT_EQ(z.stage, 11);
    // Queued just before the knock-back ends, at 1001 ms, when the draw from 5 picks what follows:
    // 2 means walking, while 1 would mean staggering.
    rng.queue(5, {2});
    frames(1, 301);
    EXPECT_EQ(z.stage, 1);
}

TEST_F(Ki, AKickedZombieMayStaggerIntoTheStartledStateWithoutItsCry) {
    TObjekt& z = one_zombie(0, 1.0, 0);
    z.stage = 12;
    z.startframe = 0;
    frame();
    rng.queue(5, {1});
    frames(1, kZombieKickedLength + 1);
    EXPECT_EQ(z.stage, 6);
    // The start is set 850 ms back, so the startled state is entered partway through and its
    // opening cry is skipped.
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()) - 850);
    EXPECT_TRUE(playing(TVrask::wav_stagger));
    frame();
    EXPECT_FALSE(playing(TVrask::wav_startled_a));
    // 850 + (length - 850) + 1 is one millisecond past the startled length, which is what ends the
    // state.
    frames(1, kZombieStartledLength - 850 + 1);
    EXPECT_EQ(z.stage, 1);
}

}  // namespace

}  // namespace umo::test
