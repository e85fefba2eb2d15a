/*
 * Exercises the gun: firing, the empty click, reloading, the walk motion and the per-frame
 * housekeeping. Every test starts from a built world without zombies, with 12 in the magazine. The
 * running weapon animations act as locks, so a test has to advance the clock past a motion and run
 * a frame before the next action is accepted. The empty click depends on fire_held, which
 * diverses() updates from the fire button.
 */
#include "game/game_fixture.h"

namespace umo::test {

namespace {

class WeaponFire : public GameTest {
  protected:
    void SetUp() override { build(); }

    // One press of the fire button held for one frame, then the shot played out.
    void shoot_and_settle() {
        platform.press(Key::MouseLeft);
        vrask->shoot_gun();
        frame();
        // One millisecond past the motion, because a shot that is still playing blocks the next
        // one.
        platform.advance(kShotLength + 1);
        frame();
    }
};

TEST_F(WeaponFire, AFullMagazineGivesSixShotsThenClicksOncePerPress) {
    for (int shot = 1; shot <= 6; ++shot) {
        SCOPED_TRACE(shot);
        silence();
        shoot_and_settle();
        // Each shot takes 2 from the magazine, so the sixth brings it from 2 to 0. The button is
        // not released in between: a held button keeps firing.
        EXPECT_EQ(world.magazine, 12 - 2 * shot);
    }
    silence();
    platform.press(Key::MouseLeft);
    vrask->shoot_gun();  // the button was already down in the frame before: no click
    EXPECT_FALSE(playing(TVrask::wav_click));
    platform.release(Key::MouseLeft);
    // This frame notes the button as up; without it the next press would still count as held and
    // make no click.
    frame();
    platform.press(Key::MouseLeft);
    vrask->shoot_gun();
    EXPECT_TRUE(playing(TVrask::wav_click));
    EXPECT_FALSE(playing(TVrask::wav_shot));
    frame();
    silence();
    for (int held = 0; held < 3; ++held) {
        vrask->shoot_gun();
        frame();
    }
    EXPECT_FALSE(playing(TVrask::wav_click));
    EXPECT_EQ(world.magazine, 0);
    EXPECT_FALSE(vrask->weapon_animation(2).active);
}

TEST_F(WeaponFire, AShotStartsTheShotMotionAndSound) {
    // Called without pressing the button: firing itself does not look at it, only the empty click
    // does.
    vrask->shoot_gun();
    EXPECT_TRUE(vrask->weapon_animation(2).active);
    EXPECT_TRUE(playing(TVrask::wav_shot));
    EXPECT_EQ(world.magazine, 10);
}

TEST_F(WeaponFire, AnOddLastCartridgeStillFiresAndTheMagazineStopsAtZero) {
    world.magazine = 3;
    shoot_and_settle();
    EXPECT_EQ(world.magazine, 1);
    // 1 - 2 would be -1, so the magazine has to be held at 0.
    shoot_and_settle();
    EXPECT_EQ(world.magazine, 0);
}

TEST_F(WeaponFire, FiringWaitsForTheShotAndTheReload) {
    vrask->shoot_gun();
    platform.advance(kShotLength - 50);
    frame();
    vrask->shoot_gun();
    EXPECT_EQ(world.magazine, 10);  // shot motion still running
    // Together with the earlier advance this is 50 ms past the shot's length.
    platform.advance(100);
    frame();
    vrask->shoot_gun();
    EXPECT_EQ(world.magazine, 8);
    platform.advance(kShotLength + 1);
    frame();

    vrask->reload_gun();
    ASSERT_EQ(world.magazine, 12);
    vrask->shoot_gun();
    EXPECT_EQ(world.magazine, 12);  // reload motion still running
    // The reload motion has its own length, kWeaponAnimLength, and blocks firing until it is over.
    platform.advance(kWeaponAnimLength + 1);
    frame();
    vrask->shoot_gun();
    EXPECT_EQ(world.magazine, 10);
}

struct ReloadCase {
    int32_t magazine, ammo;
    int32_t magazine_after, ammo_after;
    bool reloads;
};

class Reload : public WeaponFire, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reload, MovesCartridgesFromTheReserve) {
    const ReloadCase& c = GetParam();
    world.magazine = c.magazine;
    world.ammo = c.ammo;
    silence();
    vrask->reload_gun();
    EXPECT_EQ(world.magazine, c.magazine_after);
    EXPECT_EQ(world.ammo, c.ammo_after);
    EXPECT_EQ(playing(TVrask::wav_reload), c.reloads);
    // A reload starts animations 3 to 7 together, and a refused one must start none of them.
    for (int32_t i = 3; i <= 7; ++i) EXPECT_EQ(vrask->weapon_animation(i).active, c.reloads);
}

// A reload moves what is missing up to 12, limited by the reserve: 4 takes 8 of 60, 10 takes the
// single one left. A magazine of -1 counts as empty, so 5 give 5 and not 4. An empty reserve or a
// full magazine changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reload,
    ::testing::Values(ReloadCase{4, 60, 12, 52, true}, ReloadCase{0, 7, 7, 0, true},
                      ReloadCase{10, 1, 11, 0, true}, ReloadCase{-1, 5, 5, 0, true},
                      ReloadCase{0, 0, 0, 0, false}, ReloadCase{12, 60, 12, 60, false}));

TEST_F(WeaponFire, AReloadIsRefusedWhileOneRuns) {
    world.magazine = 2;
    world.ammo = 20;
    vrask->reload_gun();
    // The first reload moved 10 and left 10 in reserve. Making room again ensures that only the
    // running motion can refuse the second one.
    world.magazine = 4;  // as if fired meanwhile
    vrask->reload_gun();
    EXPECT_EQ(world.magazine, 4);
    EXPECT_EQ(world.ammo, 10);
}

TEST_F(WeaponFire, WalkingStartsTheWalkMotionCrouchedOrNot) {
    vrask->shake_gun();
    EXPECT_TRUE(vrask->weapon_animation(1).active);
    EXPECT_FALSE(vrask->weapon_animation(8).active);
    // An unchanged startframe proves the motion went on; restarting it on every call would keep it
    // stuck at its beginning.
    const int32_t started = vrask->weapon_animation(1).startframe;
    platform.advance(50);
    vrask->shake_gun();
    EXPECT_EQ(vrask->weapon_animation(1).startframe, started);  // not restarted while it runs
    platform.press(Key::Ctrl);
    vrask->shake_gun();
    EXPECT_TRUE(vrask->weapon_animation(8).active);
}

TEST_F(WeaponFire, HousekeepingPutsTheBarrelBackAndNotesTheButton) {
    TObjekt& barrel = vrask->weapon_part(0);
    barrel.setpos(1, 2, 3);
    barrel.setrot(4, 5, 6);
    platform.press(Key::MouseLeft);
    vrask->diverses();
    EXPECT_DOUBLE_EQ(barrel.pos[0], -0.11);
    EXPECT_DOUBLE_EQ(barrel.pos[1], 0.045);
    EXPECT_DOUBLE_EQ(barrel.pos[2], -0.2);
    // Only the position is reset; the rotation, kept in pos[3] to pos[5], stays as it was set.
    EXPECT_DOUBLE_EQ(barrel.pos[4], 5);
    EXPECT_TRUE(vrask->fire_held);
    platform.release(Key::MouseLeft);
    vrask->diverses();
    EXPECT_FALSE(vrask->fire_held);
}

TEST_F(WeaponFire, NothingActsWithoutTheGun) {
    // Clearing gun must turn all three actions into no-ops, even with a full magazine and no
    // motion running.
    vrask->gun = 0;
    vrask->shoot_gun();
    vrask->reload_gun();
    vrask->shake_gun();
    EXPECT_EQ(world.magazine, 12);
    EXPECT_FALSE(vrask->weapon_animation(1).active);
    EXPECT_FALSE(vrask->weapon_animation(2).active);
}

}  // namespace

}  // namespace umo::test
