/*
 * Presses keys on the fake platform, calls TTasten and checks what changes in the weapon's parts
 * and animations. The animation step of the frame loop is not run here, so an animation that was
 * started stays active, and its frame stays put, until the test changes it. Keys stay held across
 * frames until released.
 */
#include <memory>

#include "game/game_fixture.h"
#include "player/tasten.h"
#include "scene/start_now.h"

namespace umo::test {

namespace {

// Keyboard control with the game module attached: the weapon keys, the tilt
// of sideways steps and the drum spin.
class KeyboardWeapon : public GameTest {
  protected:
    void SetUp() override {
        build();
        tasten = std::make_unique<TTasten>(world, platform, *vrask);
    }
    void keyboard_frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Keys are read before the clock moves, so the first frame runs at the current time
            // and each later one 16 ms after the one before.
            tasten->OTasten();
            platform.advance(16);
        }
    }
    // Returned by reference into the weapon part, so each call reads the current tilt.
    double& tilt() { return vrask->weapon_part(9).pos[3]; }

    // Destroyed before the GameTest destructor drops the TVrask it was built on.
    std::unique_ptr<TTasten> tasten;
};

}  // namespace

TEST_F(KeyboardWeapon, FireButtonShootsAndWalkingShakesTheGun) {
    platform.press(Key::MouseLeft);
    keyboard_frames(1);
    EXPECT_EQ(world.magazine, 10);
    EXPECT_TRUE(vrask->weapon_animation(2).active);
    platform.release(Key::MouseLeft);

    EXPECT_FALSE(vrask->weapon_animation(1).active);
    platform.press(Key::W);
    keyboard_frames(1);
    EXPECT_TRUE(vrask->weapon_animation(1).active);
}

TEST_F(KeyboardWeapon, KickStartsTheLegAndWeaponMotionsUnlessOneRuns) {
    // A running shot holds the kick back. E stays down, so the kick starts in the first frame
    // after the shot is cleared.
    start_now(vrask->weapon_animation(2), platform);
    platform.press(Key::E);
    keyboard_frames(1);
    EXPECT_FALSE(vrask->weapon_animation(9).active);

    vrask->weapon_animation(2).active = false;
    keyboard_frames(1);
    EXPECT_TRUE(vrask->weapon_animation(9).active);
    EXPECT_TRUE(vrask->weapon_animation(10).active);
    const int32_t started = vrask->weapon_animation(9).startframe;
    keyboard_frames(1);
    // A restart would show, since the clock has moved 16 ms since the kick began.
    EXPECT_EQ(vrask->weapon_animation(9).startframe, started);  // not again while it runs
}

// Each motion reads the clock for its start and then for its end, the leg's
// before the weapon's.
TEST_F(KeyboardWeapon, KickStartsItsMotionsInTheOrderTheClockIsRead) {
    platform.press(Key::E);
    // Each clock read now moves time by 1 ms. The leg reads t and t + 1, so its end lies keys[0] +
    // 1 after its start, and the weapon starts at t + 2.
    platform.step = 1;
    tasten->OTasten();
    const TAnimation& leg = vrask->weapon_animation(9);
    const TAnimation& weapon = vrask->weapon_animation(10);
    ASSERT_TRUE(leg.active && weapon.active);
    EXPECT_EQ(leg.endframe - leg.startframe, leg.keys[0] + 1);
    EXPECT_EQ(weapon.endframe - weapon.startframe, weapon.keys[0] + 1);
    EXPECT_EQ(weapon.startframe, leg.startframe + 2);
}

TEST_F(KeyboardWeapon, SidewaysStepsTiltTheWeaponUpToEightDegrees) {
    platform.press(Key::A);
    // Each frame adds 0.5, which would make 15 after 30 frames, but the tilt stops at 8. It
    // returns at the same rate: 4 frames bring it to 6.
    keyboard_frames(30);
    EXPECT_DOUBLE_EQ(tilt(), 8.0);
    platform.release(Key::A);
    keyboard_frames(4);
    EXPECT_DOUBLE_EQ(tilt(), 6.0);
    keyboard_frames(20);
    EXPECT_DOUBLE_EQ(tilt(), 0.0);

    platform.press(Key::D);
    keyboard_frames(3);
    EXPECT_DOUBLE_EQ(tilt(), -1.5);
    // With Ctrl the tilt does not grow, but it still comes back.
    platform.press(Key::Ctrl);
    platform.release(Key::D);
    keyboard_frames(1);
    EXPECT_DOUBLE_EQ(tilt(), -1.0);
    platform.press(Key::A);
    // From -1 two frames of 0.5 reach 0; holding A does not stop the return from the other side.
    keyboard_frames(2);
    EXPECT_DOUBLE_EQ(tilt(), 0.0);
}

TEST_F(KeyboardWeapon, DrumsSpinOnlyInTheMiddleOfTheShot) {
    TAnimation& shot = vrask->weapon_animation(2);
    const double drum1 = vrask->weapon_part(2).pos[3];
    const double drum2 = vrask->weapon_part(3).pos[3];
    shot.active = true;
    // Both ends are exclusive: the drums turn at 251 and 349, not at 250 or 350. One call turns
    // them by 9 in opposite directions.
    for (const auto& [frame, turns] : {std::pair{250, 0}, {251, 1}, {349, 1}, {350, 0}}) {
        SCOPED_TRACE(frame);
        // Put back every round, so that each frame value is judged from the same start.
        vrask->weapon_part(2).pos[3] = drum1;
        vrask->weapon_part(3).pos[3] = drum2;
        shot.frame = frame;
        tasten->OTasten();
        EXPECT_DOUBLE_EQ(vrask->weapon_part(2).pos[3], drum1 + 9 * turns);
        EXPECT_DOUBLE_EQ(vrask->weapon_part(3).pos[3], drum2 - 9 * turns);
    }
}

}  // namespace umo::test
