#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/texture_loader.h"
#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;
using test::Rgba;

// Normals GL holds before vollRender: what stays current when none is sent.
constexpr realo kUntouched{0.5, 0.5, 0.5};
// The square's face normals and per-point normals, all different, so that
// the normal GL holds afterwards tells which list was sent last and which
// entry of it.
const std::vector<realo> kFaceNormals{{0.6, 0, 0.8}, {0, 0.6, 0.8}};
const std::vector<realo> kPointNormals{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, 0.8, 0}};

struct NormalsCase {
    const char* what;
    bool light, solid;
    size_t face_normals, point_normals;  // entries in flachnormals and normals
    realo last;                          // the current normal afterwards
};

class Normals : public test::RenderTest, public ::testing::WithParamInterface<NormalsCase> {};

std::vector<realo> first(const std::vector<realo>& from, size_t n) {
    std::vector<realo> out;
    for (size_t i = 0; i < n; ++i) out.push_back(from[i % from.size()]);
    return out;
}

TEST_P(Normals, AreSentOnlyWhenLitAndWhenTheirListFits) {
    const NormalsCase& c = GetParam();
    TObjekt& o = add_square(4, 1);  // faces (1, 2, 3) and (1, 3, 4)
    o.light = c.light;
    o.solid = c.solid;
    o.flachnormals = first(kFaceNormals, c.face_normals);
    o.normals = first(kPointNormals, c.point_normals);
    glNormal3f(kUntouched.x, kUntouched.y, kUntouched.z);
    orender.ob = &o;
    orender.vollRender();
    GLfloat n[3] = {};
    glGetFloatv(GL_CURRENT_NORMAL, n);
    EXPECT_NEAR(n[0], c.last.x, 1e-6) << c.what;
    EXPECT_NEAR(n[1], c.last.y, 1e-6) << c.what;
    EXPECT_NEAR(n[2], c.last.z, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Normals,
    ::testing::Values(
        NormalsCase{"unlit sends none", false, false, 2, 4, kUntouched},
        NormalsCase{"unlit solid sends none", false, true, 2, 4, kUntouched},
        NormalsCase{"solid: face normals", true, true, 2, 4, kFaceNormals[1]},
        NormalsCase{"smooth: the last corner's point", true, false, 2, 4, kPointNormals[3]},
        NormalsCase{"smooth without face normals", true, false, 0, 4, kPointNormals[3]},
        NormalsCase{"point normals one short", true, false, 2, 3, kFaceNormals[1]},
        NormalsCase{"point normals one over", true, false, 2, 5, kFaceNormals[1]},
        NormalsCase{"face normals one short", true, true, 1, 4, kUntouched},
        NormalsCase{"face normals one over", true, true, 3, 4, kUntouched},
        NormalsCase{"neither fits", true, false, 1, 3, kUntouched}));

class FaceNormals : public test::RenderTest {};

TEST_F(FaceNormals, LightEachFaceByItsOwnNormal) {
    // The lower right face faces a light in front; the upper left one's
    // normal leans away from it, so it is darker, yet more than ambient.
    TObjekt& o = add_square(4, 1);
    o.light = true;
    o.solid = true;
    o.flachnormals = {{0, 0, 1}, {0.8, 0, 0.6}};
    world.lichter.push_back(std::make_unique<TLicht>());
    world.lichter[0]->sektion = 0;
    world.lichter[0]->pos = {0, 0, 100, 0, 0, -1};
    draw_frames(2);
    const auto facing = project(0.5, -0.5, 4);
    const auto leaning = project(-0.5, 0.5, 4);
    const Rgba full = pixel(facing[0], facing[1]);
    const Rgba less = pixel(leaning[0], leaning[1]);
    EXPECT_TRUE(near_rgb(full, {255, 255, 255, 255}, 2));
    EXPECT_TRUE(near_rgb(less, {184, 184, 184, 255}, 4));  // 0.24 ambient + 0.8 x 0.6
}

// A 1 x 1 texture: the same colour whatever the texture coordinates.
uint32_t one_texel(Rgba c) {
    return create_texture(1, 1, GL_RGBA, c.data());
}

struct SlotCase {
    const char* what;
    bool def, spec, bump;
};

class UnitReset : public test::RenderTest, public ::testing::WithParamInterface<SlotCase> {
  protected:
    TTexture& textured_set(const SlotCase& c) {
        TTexture& t = world.add_texture();
        t.def = c.def;
        t.spec = c.spec;
        t.bump = c.bump;
        t.tex = {one_texel({200, 100, 50, 255}), one_texel({128, 255, 255, 255}),
                 one_texel({255, 128, 255, 255})};
        return t;
    }
    // Two squares side by side at distance 4: left, then right.
    std::pair<TObjekt&, TObjekt&> two_squares() {
        TObjekt& left = add_square(4, 0.5);
        for (realo& p : left.punkte) p.x -= 0.75;
        TObjekt& right = add_square(4, 0.5);
        for (realo& p : right.punkte) p.x += 0.75;
        return {left, right};
    }
    Rgba at(double x) const {
        const auto p = project(x, 0, 4);
        return pixel(p[0], p[1]);
    }
};

TEST_P(UnitReset, AnUntexturedObjectAfterATexturedOneShowsNoTexture) {
    const SlotCase& c = GetParam();
    textured_set(c);
    auto [left, right] = two_squares();
    left.texture = 0;
    right.texture = -1;  // no texture set
    draw_frames(1);
    EXPECT_FALSE(near_rgb(at(-0.75), {255, 255, 255, 255}, 10)) << c.what;  // textured
    EXPECT_TRUE(near_rgb(at(0.75), {255, 255, 255, 255}, 0)) << c.what;
}

TEST_P(UnitReset, AnObjectWithFewerSlotsDoesNotKeepTheOthers) {
    // Drawn second with only a base layer of white, the right square shows
    // white whatever layers the left one used.
    const SlotCase& c = GetParam();
    textured_set(c);
    TTexture& base = world.add_texture();
    base.def = true;
    base.tex[0] = one_texel({255, 255, 255, 255});
    auto [left, right] = two_squares();
    left.texture = 0;
    right.texture = 1;
    draw_frames(2);
    EXPECT_TRUE(near_rgb(at(0.75), {255, 255, 255, 255}, 0)) << c.what;
}

TEST_P(UnitReset, AnUntexturedListedObjectShowsNoTextureEither) {
    const SlotCase& c = GetParam();
    textured_set(c);
    auto [left, right] = two_squares();
    left.texture = 0;
    right.texture = -1;
    orender.ob = &right;
    right.list = glGenLists(1);
    glNewList(right.list, GL_COMPILE);
    orender.vollRender();
    glEndList();
    right.listed = true;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.75), {255, 255, 255, 255}, 0)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Slots, UnitReset,
                         ::testing::Values(SlotCase{"base", true, false, false},
                                           SlotCase{"sphere map", false, true, false},
                                           SlotCase{"third layer", false, false, true},
                                           SlotCase{"all three", true, true, true}));

class Layers : public test::RenderTest {};

TEST_F(Layers, AHalfTransparentTextureBlendsOverWhatLiesBehind) {
    // Behind: an orange square; in front: white at alpha 128. Source alpha
    // blending gives half of each.
    TTexture& orange = world.add_texture();
    orange.def = true;
    orange.tex[0] = one_texel({200, 100, 0, 255});
    TTexture& glass = world.add_texture();
    glass.def = true;
    glass.tex[0] = one_texel({255, 255, 255, 128});
    add_square(6, 3).texture = 0;
    add_square(4, 1).texture = 1;
    draw_frames(1);
    const auto p = project(0.5, 0.5, 4);
    EXPECT_TRUE(near_rgb(pixel(p[0], p[1]), {228, 178, 128, 255}, 2));
    const auto q = project(-1.5, 0.5, 4);  // beside the glass: orange alone
    EXPECT_TRUE(near_rgb(pixel(q[0], q[1]), {200, 100, 0, 255}, 0));
}

TEST_F(Layers, TheSecondLayerIsASphereMapInBothCoordinates) {
    TTexture& set = world.add_texture();
    set.spec = true;
    set.tex[1] = one_texel({255, 255, 255, 255});
    add_square(4, 1).texture = 0;
    draw_frames(1);
    glActiveTexture(GL_TEXTURE2);
    for (const GLenum coord : {GL_S, GL_T}) {
        GLint mode = 0;
        glGetTexGeniv(coord, GL_TEXTURE_GEN_MODE, &mode);
        EXPECT_EQ(mode, GL_SPHERE_MAP) << coord;
    }
}

}  // namespace
}  // namespace umo
