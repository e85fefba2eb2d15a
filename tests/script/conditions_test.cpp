/*
 * Evaluates script conditions one instruction at a time, without running a script. A test sets
 * keys, positions or animation flags directly in the fixture's platform and world, then passes an
 * instruction to holds. That helper hands it to the interpreter's check and reads back cond_flag,
 * the only output. State stays live between calls, so a test can change it and ask again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "script_fixture.h"

namespace umo {
namespace {

class Conditions : public test::ScriptTest {
  protected:
    // The flag check leaves, the same whatever it was before.
    bool holds(const Instruction& c) {
        // Indexed by the starting flag: false is 0, true is 1. A condition that left cond_flag
        // alone would give false, then true, and fail the comparison below.
        bool result[2];
        for (const bool before : {false, true}) {
            compiler.cond_flag = before;
            compiler.check(c[0], c[1], c[2], c[3], c[4]);
            result[before] = compiler.cond_flag;
        }
        EXPECT_EQ(result[0], result[1]);
        return result[0];
    }
};

struct KeyCase {
    int32_t target;
    Key key;
};

class KeyConditions : public Conditions, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyConditions, HoldWhileTheKeyIsDown) {
    const Instruction c{op_code("key_held"), GetParam().target, 0, 0, 0};
    EXPECT_FALSE(holds(c));
    platform.press(GetParam().key);
    EXPECT_TRUE(holds(c));
    platform.release(GetParam().key);
    EXPECT_FALSE(holds(c));
}

// Letters count from A = 1, so S is 19 and W is 23; the mouse buttons take 40 and 41.
INSTANTIATE_TEST_SUITE_P(All, KeyConditions,
                         ::testing::Values(KeyCase{1, Key::A}, KeyCase{2, Key::B},
                                           KeyCase{3, Key::C}, KeyCase{4, Key::D},
                                           KeyCase{5, Key::E}, KeyCase{19, Key::S},
                                           KeyCase{23, Key::W}, KeyCase{40, Key::MouseLeft},
                                           KeyCase{41, Key::MouseRight}),
                         [](const auto& info) {
                             return "Target" + std::to_string(info.param.target);
                         });

TEST_F(Conditions, OtherKeyTargetsNeverHold) {
    // F, R, X and Z would be 6, 18, 24 and 26 by the same counting. They are held down so that a
    // target wrongly mapped to them would show.
    for (Key k : {Key::F, Key::R, Key::X, Key::Z, Key::Shift, Key::Ctrl, Key::Escape}) {
        platform.press(k);
    }
    for (int32_t target : {6, 18, 24, 26, 0, -1, 39, 42, 1000}) {
        EXPECT_FALSE(holds({op_code("key_held"), target, 0, 0, 0})) << target;
    }
}

TEST_F(Conditions, DistanceExactlyAtTheLimitHolds) {
    objekt(1).setpos(3, 4, 0);
    objekt(2).setpos(3, 4, 12);
    // Object 0 is not moved; the distance to (3, 4, 0) is exactly 5, so limit 5 holds and 4 does
    // not.
    EXPECT_TRUE(holds({op_code("near"), 0, 1, 5, 0}));
    EXPECT_FALSE(holds({op_code("near"), 0, 1, 4, 0}));
    EXPECT_TRUE(holds({op_code("near"), 0, 2, 13, 0}));  // 3-4-12-13 in three dimensions
    EXPECT_FALSE(holds({op_code("near"), 2, 0, 12, 0}));
}

TEST_F(Conditions, DistanceZeroHoldsOnlyForEqualPositions) {
    objekt(0).setpos(1.5, -2, 7);
    objekt(1).setpos(1.5, -2, 7);
    EXPECT_TRUE(holds({op_code("near"), 0, 1, 0, 0}));
    EXPECT_TRUE(holds({op_code("near"), 1, 1, 0, 0}));
    objekt(1).setpos(1.5, -2, 7.000001);
    EXPECT_FALSE(holds({op_code("near"), 0, 1, 0, 0}));
    // A comparison of squares alone would turn -1 into 1 and hold at this tiny distance.
    EXPECT_FALSE(holds({op_code("near"), 0, 1, -1, 0}));
}

TEST_F(Conditions, NotANumberPositionIsNeverNear) {
    // Comparisons with NaN are false, so a check written as "not farther than the limit" would
    // wrongly hold.
    objekt(1).pos[0] = std::nan("");
    EXPECT_FALSE(holds({op_code("near"), 0, 1, 1000000, 0}));
}

TEST_F(Conditions, AnimationStates) {
    // Animation 1 keeps the fixture's state, so each of the three conditions is seen both holding
    // and failing.
    animation(0).active = true;
    animation(0).ispingpong = true;
    EXPECT_TRUE(holds({op_code("running"), 0, 0, 0, 0}));
    EXPECT_FALSE(holds({op_code("stopped"), 0, 0, 0, 0}));
    EXPECT_FALSE(holds({op_code("forwards"), 0, 0, 0, 0}));
    EXPECT_FALSE(holds({op_code("running"), 1, 0, 0, 0}));
    EXPECT_TRUE(holds({op_code("stopped"), 1, 0, 0, 0}));
    EXPECT_TRUE(holds({op_code("forwards"), 1, 0, 0, 0}));
}

TEST_F(Conditions, IndicesOutsideTheRegistriesNeverHold) {
    // With three objects and two animations, 3 and 2 are the first indices past the end. An absent
    // animation must not count as stopped.
    for (const Instruction& c : std::vector<Instruction>{{op_code("near"), 0, 3, 1000, 0},
                                                         {op_code("near"), -1, 0, 1000, 0},
                                                         {op_code("near"), 99, 99, 1000, 0},
                                                         {op_code("running"), 2, 0, 0, 0},
                                                         {op_code("stopped"), 2, 0, 0, 0},
                                                         {op_code("stopped"), -1, 0, 0, 0},
                                                         {op_code("forwards"), 1000000, 0, 0, 0}}) {
        EXPECT_FALSE(holds(c)) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST_F(Conditions, UnknownConditionsFail) {
    for (int32_t op : {test::unknown_opcode(106), test::unknown_opcode(150),
                       test::unknown_opcode(499), test::unknown_opcode(500)})
        EXPECT_FALSE(holds({op, 0, 0, 0, 0})) << op;
}

}  // namespace
}  // namespace umo
