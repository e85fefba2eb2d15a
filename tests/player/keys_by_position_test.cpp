#include <gtest/gtest.h>

#include "platform/fake_platform.h"
#include "player/tasten.h"
#include "scene/world.h"

namespace umo {
namespace {

// Walking keys keep their place whatever the keyboard prints on them: on an
// AZERTY keyboard the key in W's place (printed Z) walks forward and the one
// in A's place (printed Q) to the left.
TEST(KeysByPosition, WalkingKeysKeepTheirPlaceOnAnyLayout) {
    struct Case {
        Key place;
        double TTasten::*speed;
    };
    for (const Case c : {Case{Key::W, &TTasten::speed_forward}, Case{Key::A, &TTasten::speed_left},
                         Case{Key::S, &TTasten::speed_back}, Case{Key::D, &TTasten::speed_right}}) {
        FakePlatform platform;
        platform.set_printed_letter(Key::Q, Key::A);
        platform.set_printed_letter(Key::A, Key::Q);
        platform.set_printed_letter(Key::W, Key::Z);
        platform.set_printed_letter(Key::Z, Key::W);
        World world;
        world.add_objekt();
        TTasten tasten(world, platform);
        platform.press(c.place);
        for (int i = 0; i < 3; ++i) tasten.OTasten();
        EXPECT_GT(tasten.*c.speed, 0.0) << static_cast<int>(c.place);
    }
}

}  // namespace
}  // namespace umo
