/*
 * Pins down the exact millisecond and pose at which zombie animations begin, end and hand over,
 * along with the slack in turning. The timing tests set the clock to kNow, force a stage and call
 * anim_controlcenter() directly, advancing the clock between calls. The height of a zombie's first
 * point serves as the gauge of progress: it is 0 at the first pose and kZombiePoseY at the last.
 * An animation still holds at exactly its length and gives way one millisecond later.
 */
#include "game/game_fixture.h"

namespace umo::test {

namespace {

// A clock far from 0, so that a zombie's startframe of 0 and "now" differ.
constexpr uint32_t kNow = 250000;

struct TurnCase {
    double heading;  // the player is at bearing 100
    double after;
};

class TurnSlack : public GameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnSlack, AZombieTurnsFiveDegreesUnlessWithinThreeOfThePlayer) {
    const TurnCase& c = GetParam();
    add_marker_at_bearing(100, 5, c.heading);
    build();
    TObjekt& z = zombie(0);
    z.stage = 1;
    // A single call, so each case shows one turn and not where the heading settles.
    ki->drehenemy(vrask->ob_l2);
    EXPECT_DOUBLE_EQ(z.pos[4], c.after) << c.heading;
}

// With the player at 100, 97.5 is 2.5 off and stays, while 96.5 is 3.5 off and gets the full 5,
// passing the target to 101.5. -200 is not normalised: it is below 100 as a number, so it rises to
// -195.
INSTANTIATE_TEST_SUITE_P(Cases, TurnSlack,
                         ::testing::Values(TurnCase{97.5, 97.5}, TurnCase{102.5, 102.5},
                                           TurnCase{96.5, 101.5}, TurnCase{103.5, 98.5},
                                           TurnCase{80, 85}, TurnCase{120, 115}, TurnCase{100, 100},
                                           TurnCase{-200, -195}));

class KiTiming : public GameTest {};

TEST_F(KiTiming, TheWalkCycleBeginsAgainOnlyAfterItsWholeLength) {
    add_marker_at_bearing(0, 30, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    z.stage = 1;
    ki->anim_controlcenter();  // long past its startframe of 0: a cycle begins
    EXPECT_EQ(z.startframe, static_cast<int32_t>(kNow));
    // Exactly the length: startframe must not move yet, and the last pose has to be shown.
    platform.advance(kZombieWalkLength);
    ki->anim_controlcenter();
    EXPECT_EQ(z.startframe, static_cast<int32_t>(kNow));
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY, 1e-9);  // the end of the cycle
    platform.advance(1);
    ki->anim_controlcenter();
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()));
    EXPECT_NEAR(z.punkte[0].y, 0, 1e-9);  // the cycle's first pose
}

TEST_F(KiTiming, AStartledZombieThatWalksOnShowsTheWalksFirstPoseAtOnce) {
    add_marker_at_bearing(0, 30, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    z.stage = 6;
    ki->anim_controlcenter();  // begins the startled animation
    platform.advance(kZombieStartledLength / 2);
    ki->anim_controlcenter();
    // Poses are interpolated evenly, so half the time gives half the height.
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY / 2, 1e-9);
    platform.advance(kZombieStartledLength / 2);
    ki->anim_controlcenter();  // exactly the length: not over yet
    EXPECT_EQ(z.stage, 6);
    platform.advance(1);
    ki->anim_controlcenter();
    EXPECT_EQ(z.stage, 1);
    // Stage, startframe and pose change in the same call; otherwise one frame would still show the
    // end of the startled pose on a walking zombie.
    EXPECT_EQ(z.startframe, static_cast<int32_t>(platform.ticks()));
    EXPECT_NEAR(z.punkte[0].y, 0, 1e-9);
}

TEST_F(KiTiming, AKnockedBackZombieThatWalksOnShowsTheWalksFirstPoseAtOnce) {
    add_marker_at_bearing(0, 30, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    z.stage = 11;
    // A startframe of 0 is what a kick leaves behind; the next call takes it as a knock-back still
    // to begin and stamps the current time.
    z.startframe = 0;
    ki->anim_controlcenter();  // begins the knock-back
    EXPECT_EQ(z.startframe, static_cast<int32_t>(kNow));
    platform.advance(kZombieKickedLength);
    ki->anim_controlcenter();
    EXPECT_EQ(z.stage, 11);  // exactly the length: not over yet
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY, 1e-9);
    // A draw of 4 from 5 leads to walking, as 2 does, and not to staggering.
    rng.queue(5, {4});
    platform.advance(1);
    ki->anim_controlcenter();
    EXPECT_EQ(z.stage, 1);
    EXPECT_NEAR(z.punkte[0].y, 0, 1e-9);
}

TEST_F(KiTiming, ADyingZombieTakesTheFirstPoseOfItsDeathAtOnce) {
    add_marker_at_bearing(0, 30, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    // Any height other than 0 would do; it must be gone after one call.
    z.punkte[0].y = 5;  // a pose from the walk it was in
    z.hp = 0;
    z.stage = 4;
    ki->anim_controlcenter();
    EXPECT_EQ(z.hp, -10);
    EXPECT_NEAR(z.punkte[0].y, 0, 1e-9);
}

TEST_F(KiTiming, AStaggeringZombieTakesTheStartledPoseAtOnceAndGoesOnFrom850) {
    add_marker_at_bearing(0, 30, 0);
    build();
    silence();
    platform.set_ticks(kNow);
    TObjekt& z = zombie(0);
    z.stage = 12;
    ki->anim_controlcenter();  // begins the knock-back
    platform.advance(kZombieKickedLength);
    ki->anim_controlcenter();
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY, 1e-9);  // its end
    rng.queue(5, {1});
    platform.advance(1);
    ki->anim_controlcenter();
    EXPECT_EQ(z.stage, 6);
    // The first pose appears although startframe was set 850 ms back; that offset shows only from
    // the next call.
    EXPECT_NEAR(z.punkte[0].y, 0, 1e-9);  // the startled animation, just started
    platform.advance(50);
    ki->anim_controlcenter();
    // 850 ms of head start plus the 50 just passed make 900 ms into the startled animation.
    EXPECT_NEAR(z.punkte[0].y, kZombiePoseY * 900 / kZombieStartledLength, 1e-9);
}

}  // namespace

}  // namespace umo::test
