/*
 * Writes animations to temporary files and loads them back, checking which fields the file carries
 * and which a load leaves alone. Empty lists, a truncated file and a missing one follow. The last
 * test needs no file: it starts animations directly and checks the frame range that results. Each
 * test builds its own animations, so none depends on another.
 */
#include <gtest/gtest.h>

#include "core/error.h"
#include "scene/animation.h"
#include "scene_fixtures.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

// Point i is (i, i/2, -i), so the third is (2, 1, -2); halves are exact in binary, which lets
// whole lists be compared with ==.
std::vector<realo> points(int n) {
    std::vector<realo> v;
    for (int i = 0; i < n; ++i) v.push_back({double(i), i * 0.5, -double(i)});
    return v;
}

}  // namespace

TEST(AnimationFile, ReadsFramesOfAnySize) {
    test::TempDir dir;
    Random random(1);
    TAnimation a(random);
    a.art = 2;
    a.pingpong = true;
    a.pos = {{1, 2, 3, 4, 5, 6}};
    a.color = {{9, 8, 7, 6}};
    a.keys = {500, 250, 0};
    a.fade = {1, 3};
    a.punkte = {points(3), points(5), points(7)};
    a.fnormals = {points(1), points(1), points(1)};
    a.normals = {points(7)};
    const auto bytes = write_animation_file(a);
    // 46 is the part without elements: four 32-bit fields and two flags (18) plus seven list
    // counts (28). A frame adds its own count and 24 bytes a point, so three points take 76.
    EXPECT_EQ(bytes.size(), 46u + 48u + 6u + 4u * (3 + 2) + (4 + 24 * 3) + (4 + 24 * 5) +
                                (4 + 24 * 7) + 3 * (4 + 24) + (4 + 24 * 7));
    test::write_file(dir.file("a.anim"), bytes);

    TAnimation back(random);
    back.name = "Keep";
    back.objekt = "Target";
    back.active = true;
    back.load(dir.file("a.anim"));
    EXPECT_EQ(back.art, 2);
    EXPECT_TRUE(back.pingpong);
    EXPECT_FALSE(back.always);
    EXPECT_EQ(back.pos, a.pos);
    EXPECT_EQ(back.color, a.color);
    EXPECT_EQ(back.keys, a.keys);
    EXPECT_EQ(back.fade, a.fade);
    EXPECT_EQ(back.punkte, a.punkte);
    EXPECT_EQ(back.fnormals, a.fnormals);
    EXPECT_EQ(back.normals, a.normals);
    // Not in the file: kept as they were, a running animation keeps running.
    EXPECT_EQ(back.name, "Keep");
    EXPECT_EQ(back.objekt, "Target");
    EXPECT_TRUE(back.active);
}

TEST(AnimationFile, EmptyListsAndBadFiles) {
    test::TempDir dir;
    Random random(1);
    TAnimation a(random);
    test::write_file(dir.file("empty.anim"), write_animation_file(a));
    TAnimation back(random);
    back.keys = {5, 0};
    back.load(dir.file("empty.anim"));
    EXPECT_TRUE(back.keys.empty());
    EXPECT_TRUE(back.punkte.empty());

    a.keys = {100, 0};
    auto bytes = write_animation_file(a);
    // The cut falls in the last list's count, well after the key times, so the check on keys shows
    // that a failed load changes nothing.
    bytes.resize(bytes.size() - 3);
    test::write_file(dir.file("short.anim"), bytes);
    TAnimation target(random);
    target.keys = {7};
    EXPECT_THROW(target.load(dir.file("short.anim")), Error);
    EXPECT_THROW(target.load(dir.file("missing.anim")), Error);
    EXPECT_EQ(target.keys, (std::vector<int32_t>{7}));
}

TEST(AnimationStart, SetsThePassFromKeyZero) {
    Random random(1);
    TAnimation a(random);
    a.keys = {1000, 0};
    a.frame = 55;
    a.start(5000, 5002);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.startframe, 5000);
    // The second argument plus the first key's time: 5002 + 1000.
    EXPECT_EQ(a.endframe, 6002);
    EXPECT_EQ(a.frame, 0);

    TAnimation none(random);
    none.start(5000, 5000);
    EXPECT_FALSE(none.active);
}

}  // namespace umo
