/*
 * Checks ordinary playback against the fake clock: passes that end, repeat or turn back, and the
 * blending of transforms, lights and easings. A typical test adds an animation and its target by
 * the same name, starts a pass, sets the clock and reads the target after one frame. Keys run from
 * the latest to the earliest, so the first pose listed is where a forward pass ends and the first
 * key time is the pass's length. Segment lookup, easing and light blending are also called
 * directly where exact numbers matter.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace umo::test {
namespace {

// One animation has keys but was never started; the other is active but has no keys. Both are
// passed over before their frame is counted, so the keyless one also stays active.
TEST_F(AnimationTest, InactiveOrKeylessAnimationsChangeNothing) {
    TObjekt& o = add_object("door");
    TAnimation& idle = add_animation("door", 1, {1000, 0});
    idle.pos = {Pose{5, 5, 5, 0, 0, 0}, Pose{1, 1, 1, 0, 0, 0}};
    TAnimation& empty = add_animation("door", 1, {});
    empty.active = true;
    platform.advance(500);
    animationaction.action();
    EXPECT_EQ(o.pos, Pose{});
    EXPECT_EQ(idle.frame, 0);
    EXPECT_TRUE(empty.active);
    EXPECT_EQ(empty.frame, 0);
}

TEST_F(AnimationTest, TransformFollowsTheClock) {
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    a.pos = {Pose{2, 4, 6, 0, 90, 0}, Pose{0, 0, 0, 0, 0, 0}};
    start(a);
    play_at(a, 250);
    EXPECT_EQ(a.frame, 250);
    EXPECT_TRUE(a.active);
    // A quarter of the pass gives a quarter of each value, as the easing is linear: 0.25 of 2 is
    // 0.5, and of 90 is 22.5.
    EXPECT_DOUBLE_EQ(o.pos[0], 0.5);
    EXPECT_DOUBLE_EQ(o.pos[2], 1.5);
    EXPECT_DOUBLE_EQ(o.pos[4], 22.5);
}

// One turn between two keys, with the rotation expected at 500 and 1000 ms. From 350 to 10 the
// difference of -340 becomes +20, so the values are 360 and 370.
struct TurnCase {
    double from, to;  // rotation of the earlier and the later key
    double at_half, at_end;
};

class RotationWrap : public AnimationTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationWrap, TurnsTheShorterWay) {
    const TurnCase c = GetParam();
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    // The later key comes first in the list, hence to before from.
    a.pos = {Pose{0, 0, 0, c.to, c.to, c.to}, Pose{0, 0, 0, c.from, c.from, c.from}};
    start(a);
    play_at(a, 500);
    for (size_t k = 3; k < 6; ++k) EXPECT_DOUBLE_EQ(o.pos[k], c.at_half);
    play_at(a, 1000);
    EXPECT_FALSE(a.active);
    // The result is not brought back into 0..360; it can end a whole turn away from the key's own
    // value.
    for (size_t k = 3; k < 6; ++k) EXPECT_DOUBLE_EQ(o.pos[k], c.at_end);
}

// A difference of exactly 180 either way is kept as it is, and 181 is the first whole degree to
// turn the other way, as -179.
INSTANTIATE_TEST_SUITE_P(Cases, RotationWrap,
                         ::testing::Values(TurnCase{350, 10, 360, 370}, TurnCase{10, 350, 0, -10},
                                           TurnCase{0, 180, 90, 180}, TurnCase{0, 181, -89.5, -179},
                                           TurnCase{90, -90, 0, -90}));

TEST_F(AnimationTest, PositionsAreNotWrapped) {
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    a.pos = {Pose{350, 0, 0, 0, 0, 0}, Pose{10, 0, 0, 0, 0, 0}};
    start(a);
    play_at(a, 500);
    // Halfway between 10 and 350 in a straight line; wrapped like a rotation, it would be 0.
    EXPECT_DOUBLE_EQ(o.pos[0], 180);
}

// A frame exactly on a key time has t = 0 in the segment that begins there, not t = 1 in the one
// before. Frame 700 is 300 into the 600 ms from 400 to 1000, so t is 0.5.
TEST_F(AnimationTest, AFrameOnAKeyTimeStartsThatKeysSegment) {
    TAnimation& a = add_animation("x", 1, {1000, 400, 0});
    AnimationSegment s;
    ASSERT_TRUE(find_segment(a, 400, s));
    EXPECT_EQ(s.later, 0u);
    EXPECT_EQ(s.earlier, 1u);
    EXPECT_EQ(s.t, 0.0);
    ASSERT_TRUE(find_segment(a, 0, s));
    EXPECT_EQ(s.later, 1u);
    EXPECT_EQ(s.earlier, 2u);
    EXPECT_EQ(s.t, 0.0);
    ASSERT_TRUE(find_segment(a, 700, s));
    EXPECT_DOUBLE_EQ(s.t, 0.5);

    TObjekt& o = add_object("x");
    a.pos = {Pose{9, 0, 0, 0, 0, 0}, Pose{4, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    start(a);
    play_at(a, 400);
    EXPECT_EQ(o.pos[0], 4.0);
}

TEST_F(AnimationTest, ALongFrameSkipsKeys) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {1000, 750, 500, 250, 0});
    // Gives the five keys y values of 4 down to 0, so that y is the time divided by 250.
    for (size_t i = 0; i < 5; ++i) a.pos[i][1] = static_cast<double>(4 - i);
    start(a);
    play_at(a, 100);
    EXPECT_DOUBLE_EQ(o.pos[1], 0.4);
    // Jumps from the first segment to the last. The segment is found from the frame alone, so the
    // keys in between need no frame of their own.
    play_at(a, 900);
    EXPECT_DOUBLE_EQ(o.pos[1], 3.6);
}

TEST_F(AnimationTest, OneShotEndsInItsLastKeyPose) {
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    a.pos = {Pose{1, 2, 3, 0, 350, 0}, Pose{0, 0, 0, 0, 10, 0}};
    start(a);
    play_at(a, 1700);  // a slow frame long after the end
    EXPECT_FALSE(a.active);
    // The frame is held at the last key time, so the late 700 ms do not carry the pose past its
    // end.
    EXPECT_EQ(a.frame, 1000);
    EXPECT_DOUBLE_EQ(o.pos[0], 1);
    EXPECT_DOUBLE_EQ(o.pos[2], 3);
    EXPECT_DOUBLE_EQ(o.pos[4], -10);  // 350 less a whole turn, after the wrap
    // It stays there: an ended animation is not applied any more.
    o.pos[0] = 7;
    platform.advance(100);
    animationaction.action();
    EXPECT_EQ(o.pos[0], 7);
}

TEST_F(AnimationTest, RepeatingPassRestartsAndOvershootsOnce) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    a.always = true;
    start(a);
    const uint32_t t0 = platform.ticks();
    platform.set_ticks(t0 + 1100);
    animationaction.action();
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.startframe, static_cast<int32_t>(t0 + 1100));
    // The new pass begins at the tick of this frame, and the 100 ms of overshoot are not taken off
    // it.
    EXPECT_EQ(a.endframe, static_cast<int32_t>(t0 + 2100));
    EXPECT_EQ(a.frame, 1100);
    EXPECT_DOUBLE_EQ(o.pos[0], 11);  // t = 1.1 for the pass that restarts
    platform.set_ticks(t0 + 1400);
    animationaction.action();
    // Measured from the restart: 1400 - 1100.
    EXPECT_EQ(a.frame, 300);
    EXPECT_DOUBLE_EQ(o.pos[0], 3);
}

TEST_F(AnimationTest, OneShotPingPongPlaysForwardThenBackward) {
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    a.pingpong = true;
    start(a);
    play_at(a, 250);
    EXPECT_DOUBLE_EQ(o.pos[0], 2.5);
    play_at(a, 1000);
    EXPECT_FALSE(a.active);
    // Reaching the end flips the direction, which the next start then uses.
    EXPECT_TRUE(a.ispingpong);
    EXPECT_EQ(a.frame, 1000);
    EXPECT_DOUBLE_EQ(o.pos[0], 10);

    start(a);
    play_at(a, 250);
    // A backward pass counts down from one below its length: 999 - 250.
    EXPECT_EQ(a.frame, 749);
    EXPECT_DOUBLE_EQ(o.pos[0], 7.49);
    play_at(a, 1000);
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(a.ispingpong);
    // The count would come to 999 - 1000 = -1 here and is held at 0.
    EXPECT_EQ(a.frame, 0);
    EXPECT_DOUBLE_EQ(o.pos[0], 0);
}

// A repeating ping-pong does not stop at the ends but changes direction there and starts a new
// pass at that tick.
TEST_F(AnimationTest, RepeatingPingPongTurnsAtEachEnd) {
    TObjekt& o = add_object("door");
    TAnimation& a = add_animation("door", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    a.pingpong = true;
    a.always = true;
    start(a);
    const uint32_t t0 = platform.ticks();
    platform.set_ticks(t0 + 1000);
    animationaction.action();
    EXPECT_TRUE(a.ispingpong);
    // The frame that turns already shows the backward pass at its start, 999 rather than 1000.
    EXPECT_EQ(a.frame, 999);
    platform.set_ticks(t0 + 1600);
    animationaction.action();
    // 600 ms into the backward pass: 999 - 600.
    EXPECT_EQ(a.frame, 399);
    EXPECT_DOUBLE_EQ(o.pos[0], 3.99);
    platform.set_ticks(t0 + 2000);
    animationaction.action();
    EXPECT_FALSE(a.ispingpong);
    EXPECT_EQ(a.frame, 1000);
    EXPECT_TRUE(a.active);
}

TEST_F(AnimationTest, ClockWrapsAt32Bits) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    // 256 ms short of the wrap; 256 more after it make 512. The elapsed time has to be taken
    // modulo 2^32 to come out right.
    platform.set_ticks(0xFFFFFF00u);
    start(a);
    platform.set_ticks(0x100u);  // 512 ms later, across the wrap
    animationaction.action();
    EXPECT_EQ(a.frame, 512);
    EXPECT_DOUBLE_EQ(o.pos[0], 5.12);
}

TEST_F(AnimationTest, ObjectAndLightOfTheSameNameAreBothAnimated) {
    TObjekt& first = add_object("lamp");
    add_object("other");
    TObjekt& second = add_object("lamp");
    TLicht& light = add_light("lamp");
    TLicht& unrelated = add_light("Lamp");
    TAnimation& a = add_animation("lamp", 2, {1000, 0});  // a mesh animation
    a.pos = {Pose{4, 8, 12, 40, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    a.color = {Color4{20, 40, 60, 255}, Color4{10, 10, 10, 0}};
    first.punkte = second.punkte = {{1, 1, 1}};
    a.punkte = {{{3, 3, 3}}, {{1, 1, 1}}};
    start(a);
    play_at(a, 500);
    // The light takes the transform and colour although this is a mesh animation; only objects
    // depend on the kind.
    EXPECT_EQ(light.pos, (Pose{2, 4, 6, 20, 0, 0}));
    EXPECT_EQ(light.color, (Color4{15, 25, 35, 128}));  // 127.5 rounds to even
    EXPECT_EQ(first.punkte[0], (realo{2, 2, 2}));
    EXPECT_EQ(second.punkte[0], (realo{2, 2, 2}));
    EXPECT_EQ(first.pos, Pose{});            // art 2 leaves the transform alone
    EXPECT_EQ(unrelated.pos, TLicht{}.pos);  // names match exactly
}

TEST_F(AnimationTest, LightPositionIsNotWrappedAndOtherKindsOnlyMoveLights) {
    TObjekt& o = add_object("spot");
    TLicht& light = add_light("spot");
    TAnimation& a = add_animation("spot", 7, {1000, 0});
    a.pos = {Pose{0, 0, 0, 0, 350, 0}, Pose{0, 0, 0, 0, 10, 0}};
    a.color = {Color4{0, 0, 0, 0}, Color4{0, 0, 0, 0}};
    start(a);
    play_at(a, 500);
    // Halfway from 10 to 350 without the shorter turn, which would give 0. The kind, 7, neither
    // moves nor morphs the object.
    EXPECT_DOUBLE_EQ(light.pos[4], 180);
    EXPECT_EQ(o.pos, Pose{});
}

TEST_F(AnimationTest, ColourBytesRoundHalvesToEvenAndWrap) {
    TAnimation& a = add_animation("l", 1, {1000, 0});
    a.color = {Color4{15, 17, 250, 0}, Color4{10, 10, 200, 255}};
    TLicht light;
    apply_light(a, AnimationSegment{0, 1, 0.5}, light);
    // The scaled difference is rounded before it is added to the earlier key's byte. For the last
    // channel, 255 - 128 is 127, while rounding the sum 127.5 would give 128.
    EXPECT_EQ(light.color, (Color4{12, 14, 225, 127}));  // 2.5 -> 2, 3.5 -> 4, -127.5 -> -128
    apply_light(a, AnimationSegment{0, 1, 2.0}, light);
    // t = 2 stands for an overshoot: 300 less 256 is 44, and -255 plus 256 is 1.
    EXPECT_EQ(light.color[2], 44);  // 200 + 100 wraps like a byte
    EXPECT_EQ(light.color[3], 1);   // 255 - 510 as well
}

// Both animations write the same object in the same frame, in registry order, so the second one's
// half of 20 replaces the first one's 5.
TEST_F(AnimationTest, LaterAnimationInTheRegistryWins) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {1000, 0});
    TAnimation& b = add_animation("x", 1, {1000, 0});
    a.pos[0][0] = 10;
    b.pos[0][0] = 20;
    start(a);
    start(b);
    play_at(a, 500);
    EXPECT_DOUBLE_EQ(o.pos[0], 10);
}

struct EaseCase {
    int32_t fade;
    double t, eased;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, Table) {
    const EaseCase c = GetParam();
    EXPECT_DOUBLE_EQ(ease(c.fade, c.t), c.eased);
}

// Kind 1 is t squared, 3 is its mirror image, 1 - (1 - t)^2, and 4 joins the two at the middle.
// The other kinds listed are linear. The last case shows that t is not held at 1, so an
// overshooting pass eases on beyond its last key.
INSTANTIATE_TEST_SUITE_P(Fades, Easing,
                         ::testing::Values(EaseCase{1, 0.5, 0.25}, EaseCase{1, 1, 1},
                                           EaseCase{3, 0.5, 0.75}, EaseCase{3, 0, 0},
                                           EaseCase{4, 0.25, 0.125}, EaseCase{4, 0.5, 0.5},
                                           EaseCase{4, 0.75, 0.875}, EaseCase{4, 1, 1},
                                           EaseCase{0, 0.3, 0.3}, EaseCase{2, 0.3, 0.3},
                                           EaseCase{-7, 0.3, 0.3}, EaseCase{1, 1.1, 1.21}));

TEST_F(AnimationTest, EachSegmentUsesTheEasingOfItsLaterKey) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {2000, 1000, 0});
    a.pos = {Pose{2, 0, 0, 0, 0, 0}, Pose{1, 0, 0, 0, 0, 0}, Pose{0, 0, 0, 0, 0, 0}};
    // The last entry belongs to the earliest key, which is no segment's later key, so these checks
    // do not depend on it.
    a.fade = {3, 1, 0};
    start(a);
    play_at(a, 500);
    EXPECT_DOUBLE_EQ(o.pos[0], 0.25);
    play_at(a, 1500);
    // The second segment runs from 1 to 2 with kind 3, which turns 0.5 into 0.75; the first used
    // kind 1, 0.5 squared.
    EXPECT_DOUBLE_EQ(o.pos[0], 1.75);
}

}  // namespace
}  // namespace umo::test
