/*
 * Tests the parts the actors are built from, each on input small enough to work out by hand.
 * Keyframes are checked for storage order and refused times. Skeleton tests pose a two-bone leg
 * and push points through the skinning transforms, and the zombie tests do the same with the real
 * body to compare a stride with its mirror image. Primitives are checked by the volume they
 * enclose, whose sign also shows which way the faces point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/error.h"
#include "demo/actors/keyframes.h"
#include "demo/actors/primitives.h"
#include "demo/actors/skeleton.h"
#include "demo/actors/zombie_body.h"
#include "demo/actors/zombie_poses.h"

namespace umo::test {
namespace {

using namespace demo;
using namespace demo::actors;

// Keys are given in rising time and stored reversed, with pose and easing moving along: the key at
// 300 comes first and brings kFadeOut and x = 3.
TEST(DemoKeyframes, StoreTheLastKeyFirstWithEachKeysEasing) {
    const TAnimation a = transform_animation({{0, {1, 0, 0, 0, 0, 0}, kFadeLinear},
                                              {100, {2, 0, 0, 0, 0, 0}, kFadeIn},
                                              {300, {3, 0, 0, 0, 0, 0}, kFadeOut}});
    EXPECT_EQ(a.keys, (std::vector<int32_t>{300, 100, 0}));
    EXPECT_EQ(a.fade, (std::vector<int32_t>{kFadeOut, kFadeIn, kFadeLinear}));
    ASSERT_EQ(a.pos.size(), 3u);
    EXPECT_EQ(a.pos[0][0], 3);
    EXPECT_EQ(a.pos[2][0], 1);
}

TEST(DemoKeyframes, RefuseTimesThatDoNotRiseFromZero) {
    const Pose6 p{};
    const std::vector<std::vector<PoseKey>> bad{
        {{0, p, 0}},                          // one key
        {{10, p, 0}, {20, p, 0}},             // not from 0
        {{0, p, 0}, {50, p, 0}, {50, p, 0}},  // not rising
        {{0, p, 0}, {50, p, 0}, {40, p, 0}},
    };
    for (const auto& keys : bad) EXPECT_THROW(transform_animation(keys), Error);
}

// Joints are given in model space, not relative to the parent, so the knee hangs 0.5 below the
// hip.
Skeleton two_bones() {
    Skeleton s;
    const int32_t hip = s.add("hip", -1, {0, 1, 0});
    s.add("knee", hip, {0, 0.5, 0});
    return s;
}

TEST(DemoSkeleton, BindPoseLeavesEveryPoint) {
    const Skeleton s = two_bones();
    for (const auto& t : skinning_transforms(s, bind_pose(s))) {
        // A point away from both joints, so that a stray turn would move it.
        const realo p = t.point({0.3, 0.2, 0.1});
        EXPECT_NEAR(p.x, 0.3, 1e-12);
        EXPECT_NEAR(p.y, 0.2, 1e-12);
        EXPECT_NEAR(p.z, 0.1, 1e-12);
    }
}

TEST(DemoSkeleton, ABoneTurnsAboutItsJointAndCarriesItsChildren) {
    const Skeleton s = two_bones();
    Pose p = bind_pose(s);
    p.turns[0] = {-90, 0, 0};  // the hip swings the leg forwards
    const auto t = skinning_transforms(s, p);
    // The hip is the pivot and stays. The knee, 0.5 below it, swings up to the hip's height and
    // 0.5 forwards along z, although its own turn is zero.
    const realo hip = t[0].point({0, 1, 0}), knee = t[1].point({0, 0.5, 0});
    EXPECT_NEAR(hip.y, 1, 1e-12);
    EXPECT_NEAR(knee.y, 1, 1e-12);
    EXPECT_NEAR(knee.z, 0.5, 1e-12);
}

TEST(DemoSkeleton, RefusesABoneBeforeItsParent) {
    // The skeleton is empty, so there is no bone 3 yet. Only -1 stands for having no parent.
    EXPECT_THROW(Skeleton().add("orphan", 3, {}), Error);
}

// Compared without a tolerance, so mirroring must not round any angle.
TEST(DemoZombiePoses, MirroringTwiceGivesThePoseBack) {
    const Pose p = stride(), q = mirrored(mirrored(p));
    for (size_t i = 0; i < p.turns.size(); ++i) {
        EXPECT_EQ(p.turns[i].x, q.turns[i].x);
        EXPECT_EQ(p.turns[i].y, q.turns[i].y);
        EXPECT_EQ(p.turns[i].z, q.turns[i].z);
    }
}

TEST(DemoZombiePoses, MirroredStrideStepsWithTheOtherFoot) {
    const ZombieBody& body = zombie_body();
    // A skinning transform takes a point from the bind pose to the posed body, so applying it to
    // the bone's bind joint tells where the foot ends up. Larger z is further forwards.
    const auto foot_z = [&](const Pose& p, const char* bone) {
        const auto t = skinning_transforms(body.skeleton, p);
        return t[size_t(body.skeleton.find(bone))]
            .point(body.skeleton.bone(size_t(body.skeleton.find(bone))).joint)
            .z;
    };
    EXPECT_GT(foot_z(stride(), "foot_l"), foot_z(stride(), "foot_r"));
    EXPECT_LT(foot_z(mirrored(stride()), "foot_l"), foot_z(mirrored(stride()), "foot_r"));
}

// Sums tetrahedra from the origin, positive when the faces point outwards. Corners of these meshes
// count points from 0, unlike those of loaded objects, so nothing is subtracted.
double volume(const Mesh& m) {
    double v = 0;
    for (const auto& f : m.faces) {
        const realo a = m.points[size_t(f[0].point)], b = m.points[size_t(f[1].point)],
                    c = m.points[size_t(f[2].point)];
        v += dot(a, cross(b, c)) / 6;
    }
    return v;
}

TEST(DemoPrimitives, BoxesAndLoftsEncloseTheirVolumeFacingOutwards) {
    Mesh box;
    // The sizes are half extents: 1 x 2 x 3 = 6, whatever the turn and the shift.
    add_box(box, {rot_xyz({20, 30, 40}), {1, 2, 3}}, {0.5, 1, 1.5}, {});
    EXPECT_NEAR(volume(box), 6.0, 1e-9);
    Mesh tube;
    LoftStyle style;
    style.sides = 64;
    add_loft(tube, tube_rings({{{0, 0, 0}, 1, 1}, {{0, 1, 1}, 1, 1}, {{0, 3, 1}, 1, 1}}, {1, 0, 0}),
             style);
    EXPECT_GT(volume(tube), 0);
    Mesh cylinder;
    add_loft(cylinder,
             {{{0, 0, 0}, 1, 1, {1, 0, 0}, {0, 0, 1}}, {{0, 2, 0}, 1, 1, {1, 0, 0}, {0, 0, 1}}},
             style);
    // A prism of 64 sides inscribed in radius 1 with height 2 holds about 6.273, some 0.010 less
    // than the round cylinder's 2 pi, hence the tolerance.
    EXPECT_NEAR(volume(cylinder), 2 * std::numbers::pi, 0.02);
}

}  // namespace
}  // namespace umo::test
