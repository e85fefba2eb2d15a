#include <memory>

#include "game/game_fixture.h"
#include "player/tasten.h"

namespace umo::test {

namespace {

class KeysAtTheirEdges : public GameTest {
  protected:
    void SetUp() override {
        build();
        tasten = std::make_unique<TTasten>(world, platform, *vrask);
    }
    double& tilt() { return vrask->weapon_part(9).pos[3]; }
    std::unique_ptr<TTasten> tasten;
};

// With Ctrl held the steps do not tilt the weapon, but it still comes back
// toward upright from either side, unless the step to that side is held.
TEST_F(KeysAtTheirEdges, TheTiltReturnsWhileCtrlIsHeld) {
    struct Case {
        double from;
        std::vector<Key> keys;
        double to;
    };
    const Case cases[] = {
        {3.0, {Key::Ctrl}, 2.5},
        {-3.0, {Key::Ctrl}, -2.5},
        {3.0, {Key::Ctrl, Key::A}, 3.0},
        {-3.0, {Key::Ctrl, Key::A}, -2.5},
        {-3.0, {Key::Ctrl, Key::D}, -3.0},
        {3.0, {Key::Ctrl, Key::D}, 2.5},
        {3.0, {Key::A}, 3.5},
        {-3.0, {Key::D}, -3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(c.keys.size());
        for (const Key k : {Key::Ctrl, Key::A, Key::D}) platform.release(k);
        for (const Key k : c.keys) platform.press(k);
        tilt() = c.from;
        tasten->OTasten();
        EXPECT_DOUBLE_EQ(tilt(), c.to);
    }
}

// Each of the four walking keys starts the weapon's walking shake (the
// crouching one under Ctrl); no key, no shake.
TEST_F(KeysAtTheirEdges, EveryWalkingKeyShakesTheWeapon) {
    vrask->gun = 1;
    for (const bool ctrl : {false, true}) {
        for (const Key k : {Key::W, Key::A, Key::S, Key::D}) {
            SCOPED_TRACE(static_cast<int>(k));
            for (const int a : {1, 8}) vrask->weapon_animation(a).active = false;
            if (ctrl) platform.press(Key::Ctrl);
            platform.press(k);
            tasten->OTasten();
            platform.release(k);
            platform.release(Key::Ctrl);
            EXPECT_EQ(vrask->weapon_animation(1).active, !ctrl);
            EXPECT_EQ(vrask->weapon_animation(8).active, ctrl);
        }
    }
    for (const int a : {1, 8}) vrask->weapon_animation(a).active = false;
    tasten->OTasten();
    EXPECT_FALSE(vrask->weapon_animation(1).active);
    EXPECT_FALSE(vrask->weapon_animation(8).active);
}

// A zombie hears the player closer than 2 units, not at 2 exactly.
class Hearing : public GameTest {};

TEST_F(Hearing, EndsAtTwoUnits) {
    add_marker(0, 0, 0);
    build();
    silence();
    TObjekt& z = zombie(0);
    for (const double dist : {1.9999, 2.0}) {
        SCOPED_TRACE(dist);
        // Straight behind the zombie, which faces away from the player.
        z.pos[0] = player().pos[0];
        z.pos[2] = player().pos[2] + dist;
        z.pos[4] = 0;
        z.stage = 0;
        ki->realize(vrask->ob_l2);
        EXPECT_EQ(z.stage, dist < 2.0 ? 1 : 0);
    }
}

}  // namespace

}  // namespace umo::test
