/*
 * Checks how playback blends vertex positions, vertex normals and face normals into an object's
 * mesh, both through action and through vrask_action, which plays one record of the separate
 * zombie registry by index. The tests share a small mesh and two poses whose halfway values are
 * easy to tell from either end. The rest vary the list lengths, on the animation's side or the
 * object's, to show that the three lists are handled apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "animation_fixture.h"

namespace umo::test {
namespace {

// A mesh of two vertices and one face, with poses for two keys.
class MeshAnimationTest : public AnimationTest {
  protected:
    TObjekt& add_mesh(const std::string& name) {
        TObjekt& o = add_object(name);
        o.punkte = {{0, 0, 0}, {1, 0, 0}};
        o.normals = {{0, 1, 0}, {0, 1, 0}};
        o.flache = {Face{}};
        o.flachnormals = {{0, 1, 0}};
        return o;
    }

    // The first pose belongs to the later key. Halfway, vertex 1 is at (1, 1, 0) and both vertex
    // normals are (0.5, 0.5, 0).
    static void set_poses(TAnimation& a) {
        a.punkte = {{{0, 2, 0}, {1, 2, 0}}, {{0, 0, 0}, {1, 0, 0}}};
        a.normals = {{{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}};
        a.fnormals = {{{0, 0, 1}}, {{0, 1, 0}}};
    }

    TAnimation& add_zombie_animation(const std::string& target, int32_t art) {
        world.game_animationen.push_back(std::make_unique<TAnimation>(world.random));
        TAnimation& a = *world.game_animationen.back();
        a.objekt = target;
        a.art = art;
        a.keys = {1000, 0};
        a.fade = {0, 0};
        // Transform and colours are filled in only so that a test can see they are not applied.
        a.pos = {Pose{5, 5, 5, 5, 5, 5}, Pose{}};
        a.color = {Color4{200, 200, 200, 200}, Color4{}};
        set_poses(a);
        return a;
    }
};

TEST_F(MeshAnimationTest, MeshAnimationSetsVerticesAndBothNormalLists) {
    TObjekt& o = add_mesh("blob");
    TAnimation& a = add_animation("blob", 2, {1000, 0});
    set_poses(a);
    // A transform that a mesh animation must ignore; the last check finds the object's pose still
    // zero.
    a.pos[0] = Pose{9, 9, 9, 9, 9, 9};
    start(a);
    play_at(a, 500);
    EXPECT_EQ(o.punkte[1], (realo{1, 1, 0}));
    // Normals are blended component by component and not brought back to length 1.
    EXPECT_EQ(o.normals[0], (realo{0.5, 0.5, 0}));
    EXPECT_EQ(o.flachnormals[0], (realo{0, 0.5, 0.5}));
    EXPECT_EQ(o.pos, Pose{});
}

TEST_F(MeshAnimationTest, VraskActionAppliesOnlyTheMeshOfTheNamedZombie) {
    TObjekt& z0 = add_mesh("Zombie_0");
    TObjekt& z1 = add_mesh("Zombie_1");
    TLicht& light = add_light("Zombie_0");
    TAnimation& walk = add_zombie_animation("Zombie_0", 1);  // the kind does not matter
    start(walk);
    // The clock is moved directly, because play_at would call action as well.
    platform.advance(500);
    animationaction.vrask_action(0);
    EXPECT_EQ(z0.punkte[0], (realo{0, 1, 0}));
    EXPECT_EQ(z0.pos, Pose{});
    EXPECT_EQ(z1.punkte[0], (realo{0, 0, 0}));
    EXPECT_EQ(light.pos, TLicht{}.pos);
    EXPECT_EQ(light.color, TLicht{}.color);
    // action leaves the zombie animations to the enemy AI.
    walk.objekt = "Zombie_1";
    // The pass is still active at its middle and now names a mesh at rest, so a write by action
    // would show.
    animationaction.action();
    EXPECT_EQ(z1.punkte[0], (realo{0, 0, 0}));
}

TEST_F(MeshAnimationTest, VraskActionOutsideTheRegistryDoesNothing) {
    TObjekt& z = add_mesh("Zombie_0");
    add_zombie_animation("Zombie_0", 2);
    // The registry holds one record, so -1 and 1 lie just outside its two ends.
    animationaction.vrask_action(-1);
    animationaction.vrask_action(1);
    EXPECT_EQ(z.punkte[0], (realo{0, 0, 0}));
}

// A pose with fewer entries than the object needs is not applied in part: even vertex 0, which
// both poses hold, stays put. The face normals need both keys, so one empty list is enough to stop
// them.
TEST_F(MeshAnimationTest, ShortPosesLeaveTheirListUntouched) {
    TObjekt& o = add_mesh("blob");
    o.punkte.push_back({5, 5, 5});  // three vertices, the poses hold two
    TAnimation& a = add_animation("blob", 2, {1000, 0});
    set_poses(a);
    a.fnormals[1].clear();  // the earlier key has no face normals
    start(a);
    play_at(a, 500);
    EXPECT_EQ(o.punkte[0], (realo{0, 0, 0}));
    EXPECT_EQ(o.punkte[2], (realo{5, 5, 5}));
    EXPECT_EQ(o.flachnormals[0], (realo{0, 1, 0}));
    // The two vertex normals the object has are covered, and still move.
    EXPECT_EQ(o.normals[1], (realo{0.5, 0.5, 0}));
}

// The opposite case: the poses hold more than the object's normal lists. These are written up to
// their own size and never grown, so the empty one stays empty.
TEST_F(MeshAnimationTest, TargetListsShorterThanTheirCountsAreFilledAsFarAsTheyGo) {
    TObjekt& o = add_mesh("blob");
    o.normals.pop_back();  // one vertex normal for two vertices
    o.flachnormals.clear();
    TAnimation& a = add_animation("blob", 2, {1000, 0});
    set_poses(a);
    start(a);
    play_at(a, 500);
    ASSERT_EQ(o.normals.size(), 1u);
    EXPECT_EQ(o.normals[0], (realo{0.5, 0.5, 0}));
    EXPECT_TRUE(o.flachnormals.empty());
    EXPECT_EQ(o.punkte[1], (realo{1, 1, 0}));
}

TEST_F(MeshAnimationTest, MissingPoseKeysLeaveTheMeshAlone) {
    TObjekt& o = add_mesh("blob");
    TAnimation& a = add_animation("blob", 2, {1000, 0});
    set_poses(a);
    // Drops the earlier key's vertices, leaving one pose for two keys. The vertex normals are
    // still complete and blend as usual.
    a.punkte.pop_back();
    a.fnormals.clear();
    start(a);
    play_at(a, 500);
    EXPECT_EQ(o.punkte[1], (realo{1, 0, 0}));
    EXPECT_EQ(o.flachnormals[0], (realo{0, 1, 0}));
    EXPECT_EQ(o.normals[0], (realo{0.5, 0.5, 0}));
}

}  // namespace
}  // namespace umo::test
