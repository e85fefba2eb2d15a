#include <gtest/gtest.h>

#include "script_fixture.h"

namespace umo {
namespace {

class LetterKeys : public test::ScriptTest {
  protected:
    // An AZERTY keyboard: A and Q, Z and W change places.
    LetterKeys() {
        platform.set_printed_letter(Key::Q, Key::A);
        platform.set_printed_letter(Key::A, Key::Q);
        platform.set_printed_letter(Key::W, Key::Z);
        platform.set_printed_letter(Key::Z, Key::W);
    }
    bool holds_with(int32_t target, Key place) {
        platform.press(place);
        compiler.cond_flag = false;
        compiler.check(101, target, 0, 0, 0);
        platform.release(place);
        return compiler.cond_flag;
    }
};

// A script's letter is the one printed on the key, wherever the layout puts it.
TEST_F(LetterKeys, AScriptLetterIsThePrintedOne) {
    EXPECT_TRUE(holds_with(1, Key::Q));   // A, printed on the key in Q's place
    EXPECT_FALSE(holds_with(1, Key::A));  // the key in A's place prints Q
    EXPECT_TRUE(holds_with(23, Key::Z));  // W
    EXPECT_FALSE(holds_with(23, Key::W));
    EXPECT_TRUE(holds_with(2, Key::B));  // B stays where it is
    EXPECT_TRUE(holds_with(40, Key::MouseLeft));
}

}  // namespace
}  // namespace umo
