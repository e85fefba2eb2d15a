/*
 * Follows the sideways tilt of the gun while the step keys are held. OTasten() is called directly,
 * once per simulated frame, and the tilt is read from the first rotation value of weapon part 9,
 * which starts at 0.
 */
#include <memory>

#include "game/game_fixture.h"
#include "player/tasten.h"

namespace umo::test {

namespace {

class WeaponTilt : public GameTest {
  protected:
    void SetUp() override {
        build();
        // Has to come after build(), which provides the vrask passed here.
        tasten = std::make_unique<TTasten>(world, platform, *vrask);
    }
    double tilt() { return vrask->weapon_part(9).pos[3]; }
    void frames_of_keys(int n) {
        for (int i = 0; i < n; ++i) tasten->OTasten();
    }
    std::unique_ptr<TTasten> tasten;
};

TEST_F(WeaponTilt, AStepRightTiltsTheOtherWayDownToEight) {
    platform.press(Key::D);
    frames_of_keys(15);
    EXPECT_DOUBLE_EQ(tilt(), -7.5);
    // Steps of 0.5 reach -8 on the sixteenth frame, and the limit holds the tilt there.
    frames_of_keys(1);
    EXPECT_DOUBLE_EQ(tilt(), -8.0);
    frames_of_keys(10);
    EXPECT_DOUBLE_EQ(tilt(), -8.0);
    platform.release(Key::D);
    frames_of_keys(3);
    EXPECT_DOUBLE_EQ(tilt(), -6.5);
}

TEST_F(WeaponTilt, BothSidesHeldHoldTheTiltWhereItIs) {
    // Left adds and right takes away in the same frame, and neither returns.
    platform.press(Key::A);
    frames_of_keys(4);
    EXPECT_DOUBLE_EQ(tilt(), 2.0);
    platform.press(Key::D);
    frames_of_keys(5);
    EXPECT_DOUBLE_EQ(tilt(), 2.0);
    platform.release(Key::A);
    frames_of_keys(2);
    // Two frames at 1.0 each take 2.0 back to 0.
    EXPECT_DOUBLE_EQ(tilt(), 0.0);  // right alone: its 0.5 and the return of 0.5
}

}  // namespace

}  // namespace umo::test
