/*
 * Feeds playback animations with too few keys, odd key times, unusual starts or lists shorter than
 * the keys. Targets are often set to a marked pose first, so that an unwanted write shows. The
 * tests expect the pass to keep its time and end as usual even where there is nothing to show, and
 * a list that does not cover the keys to leave its target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "animation_fixture.h"
#include "support/temp_dir.h"
#include "writers/level_writers.h"

namespace umo::test {
namespace {

constexpr Pose kMarked{9, 9, 9, 9, 9, 9};

// A segment needs two keys, so a single one gives the pass its length of 500 ms but nothing to
// blend. The frame still counts, and the pass still ends once 600 is past the key.
TEST_F(AnimationTest, OneKeyRunsItsTimeButShowsNothing) {
    TObjekt& o = add_object("x");
    TLicht& light = add_light("x");
    TAnimation& a = add_animation("x", 1, {500});
    a.pos = {kMarked};
    a.color = {Color4{1, 2, 3, 4}};
    start(a);
    play_at(a, 200);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.frame, 200);
    play_at(a, 600);
    EXPECT_FALSE(a.active);
    EXPECT_EQ(o.pos, Pose{});
    EXPECT_EQ(light.pos, TLicht{}.pos);
    EXPECT_EQ(light.color, TLicht{}.color);
}

// With a length of 0 each frame is already at the end, so the pass starts again at the current
// tick every time.
TEST_F(AnimationTest, ZeroLengthRepeatingAnimationRestartsEveryFrame) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {0});
    a.always = true;
    start(a);
    for (int i = 0; i < 3; ++i) {
        platform.advance(16);
        animationaction.action();
        EXPECT_EQ(a.startframe, static_cast<int32_t>(platform.ticks()));
    }
    EXPECT_EQ(o.pos, Pose{});
}

TEST_F(AnimationTest, StartInTheFutureWaitsUntilItsTime) {
    TObjekt& o = add_object("x");
    o.pos = kMarked;
    TAnimation& a = add_animation("x", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{}};
    a.active = true;
    a.startframe = static_cast<int32_t>(platform.ticks() + 300);
    // Set by hand along with active and startframe, because start would begin the pass now.
    a.endframe = a.startframe + 1000;
    animationaction.action();
    // The frame is the clock less the start, here negative. It lies before the earliest key at 0,
    // so no pose is written yet.
    EXPECT_EQ(a.frame, -300);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(o.pos, kMarked);
    play_at(a, 500);
    EXPECT_DOUBLE_EQ(o.pos[0], 5);
}

TEST_F(AnimationTest, StoredStartLongAgoEndsOnTheFirstFrame) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {1000, 0});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{}};
    a.active = true;
    // The subtraction is unsigned, so it also holds when the clock stands below 5000 and wraps.
    a.startframe = static_cast<int32_t>(platform.ticks() - 5000);
    animationaction.action();
    EXPECT_FALSE(a.active);
    EXPECT_DOUBLE_EQ(o.pos[0], 10);
}

// The earliest key is at 200, so frame 100 belongs to no segment. Frame 600 is 400 into the 800 ms
// between the keys, half of the way to 10.
TEST_F(AnimationTest, LastKeyAfterZeroShowsNothingBeforeIt) {
    TObjekt& o = add_object("x");
    o.pos = kMarked;
    TAnimation& a = add_animation("x", 1, {1000, 200});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{}};
    start(a);
    play_at(a, 100);
    EXPECT_EQ(o.pos, kMarked);
    play_at(a, 600);
    EXPECT_DOUBLE_EQ(o.pos[0], 5);
}

// Two keys at the same time leave a segment of length 0, where t cannot be had by division; the
// later key's pose is shown whole.
TEST_F(AnimationTest, KeyTimesThatDoNotFallShowTheLaterKey) {
    TObjekt& o = add_object("x");
    TAnimation& a = add_animation("x", 1, {100, 100});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{}};
    start(a);
    play_at(a, 100);
    EXPECT_EQ(o.pos[0], 10);

    TObjekt& p = add_object("y");
    p.pos = kMarked;
    TAnimation& rising = add_animation("y", 1, {100, 200});  // restarts overshoot into nothing
    rising.always = true;
    start(rising);
    // Frame 150 is past the pass's length of 100, the first key, yet before the last key at 200,
    // so no segment holds it.
    play_at(rising, 150);
    EXPECT_EQ(rising.frame, 150);
    EXPECT_EQ(p.pos, kMarked);
}

// The span between these keys is 2^32 - 1, too large for int32_t. Frame 1000 lies just past its
// middle, about 0.000002 above 5.
TEST_F(AnimationTest, ExtremeKeyTimesStayFinite) {
    TObjekt& o = add_object("x");
    const int32_t big = std::numeric_limits<int32_t>::max();
    TAnimation& a = add_animation("x", 1, {big, std::numeric_limits<int32_t>::min()});
    a.pos = {Pose{10, 0, 0, 0, 0, 0}, Pose{}};
    start(a);
    play_at(a, 1000);
    EXPECT_TRUE(std::isfinite(o.pos[0]));
    EXPECT_NEAR(o.pos[0], 5, 1e-5);
}

// Each list is judged apart. The single transform stops both the object and the light from moving,
// while the two colours still blend to a quarter of 100.
TEST_F(AnimationTest, ShortPerKeyListsWriteOnlyWhatTheyHold) {
    TObjekt& o = add_object("x");
    o.pos = kMarked;
    TLicht& light = add_light("x");
    TAnimation& a = add_animation("x", 1, {1000, 0});
    a.pos.resize(1);  // a transform for one key only
    a.color = {Color4{100, 100, 100, 100}, Color4{0, 0, 0, 0}};
    a.fade.clear();  // no easings: linear
    start(a);
    play_at(a, 250);
    EXPECT_EQ(o.pos, kMarked);
    EXPECT_EQ(light.pos, TLicht{}.pos);
    EXPECT_EQ(light.color, (Color4{25, 25, 25, 25}));
}

// An animation file written with one transform key for two key times and
// neither colours nor easings: loaded and played, it touches nothing it
// cannot fill and reads nothing beyond its lists.
TEST_F(AnimationTest, ShortListsFromAFile) {
    TAnimation written(world.random);
    written.art = 1;
    written.keys = {1000, 0};
    written.pos = {Pose{10, 0, 0, 0, 0, 0}};
    written.punkte = {{{1, 1, 1}}};
    const TempDir dir("umo-animation");
    TAnimation& a = world.add_animation();
    a.load(dir.write("short.anim", write_animation_file(written)));
    // The file was written without a target name, so the target is set after loading.
    a.objekt = "x";
    TObjekt& o = add_object("x");
    o.pos = kMarked;
    o.punkte = {{0, 0, 0}};
    TLicht& light = add_light("x");
    start(a);
    play_at(a, 500);
    // The second pass runs as a mesh animation, to cover the short vertex list as the first
    // covered the transform.
    a.art = 2;
    start(a);
    play_at(a, 500);
    EXPECT_EQ(o.pos, kMarked);
    EXPECT_EQ(o.punkte[0], (realo{0, 0, 0}));
    EXPECT_EQ(light.color, TLicht{}.color);
    EXPECT_EQ(light.pos, TLicht{}.pos);
}

}  // namespace
}  // namespace umo::test
