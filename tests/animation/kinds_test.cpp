#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace umo::test {
namespace {

// Keys that move everything: position, rotation, mesh, normals and colour.
void fill_keys(TAnimation& a) {
    a.pos = {Pose{4, 6, 8, 30, 60, 90}, Pose{0, 0, 0, 0, 0, 0}};
    a.color = {Color4{100, 100, 100, 100}, Color4{0, 0, 0, 0}};
    a.punkte = {{{2, 2, 2}, {4, 4, 4}, {6, 6, 6}, {8, 8, 8}},
                {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    a.normals = a.punkte;
    a.fnormals = {{{0, 0, 2}, {0, 2, 0}}, {{0, 0, 0}, {0, 0, 0}}};
}

// Four points and two faces, so that point and face counts differ; the
// face normals listed beyond the faces are not the animation's to set.
TObjekt& quad(TObjekt& o) {
    o.punkte = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    o.normals = o.punkte;
    o.flache = {Face{}, Face{}};
    o.flachnormals = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    return o;
}

struct KindCase {
    int32_t art;
    bool moves, morphs;
};

class Kinds : public AnimationTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Kinds, OneMovesOneMorphsTheRestOnlyChangeLights) {
    const KindCase& c = GetParam();
    TObjekt& o = quad(add_object("thing"));
    TLicht& light = add_light("thing");
    TAnimation& a = add_animation("thing", c.art, {1000, 0});
    fill_keys(a);
    platform.set_ticks(77777);
    start(a);
    play_at(a, 500);
    EXPECT_EQ(o.pos, c.moves ? (Pose{2, 3, 4, 15, 30, 45}) : Pose{}) << c.art;
    EXPECT_EQ(o.punkte[3], c.morphs ? (realo{4, 4, 4}) : (realo{1, 1, 1})) << c.art;
    EXPECT_EQ(o.normals[1], c.morphs ? (realo{2, 2, 2}) : (realo{1, 1, 1})) << c.art;
    EXPECT_EQ(o.flachnormals[1], c.morphs ? (realo{0, 1, 0}) : (realo{1, 1, 1})) << c.art;
    EXPECT_EQ(o.flachnormals[3], (realo{1, 1, 1})) << c.art;
    EXPECT_EQ(light.pos, (Pose{2, 3, 4, 15, 30, 45})) << c.art;  // lights whatever the kind
    EXPECT_EQ(light.color, (Color4{50, 50, 50, 50})) << c.art;
}

INSTANTIATE_TEST_SUITE_P(Arts, Kinds,
                         ::testing::Values(KindCase{1, true, false}, KindCase{2, false, true},
                                           KindCase{0, false, false}, KindCase{3, false, false},
                                           KindCase{-1, false, false}));

}  // namespace
}  // namespace umo::test
