/*
 * Renders small scenes into a test context and compares pixels, GL state or matrices with the
 * expected result. The pixel tests fill the shared world, usually with a square at depth 4, call
 * draw_frames and look up points through at or pixel. The transform tests draw nothing:
 * matrix_after records the modelview matrix of plain GL calls and of apply_object_transform, and
 * the two must agree. GL state and the world persist between the frames of one test, so a later
 * draw_frames starts from what the earlier one left.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "render/display_list.h"
#include "render/gl_state.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

using test::near_rgb;
using test::Rgba;

// 8 x 8 texels in four quadrants; the first four rows are the bottom ones.
std::vector<uint8_t> quadrants_rgb() {
    // Four different colours, so that a flipped, mirrored or channel-swapped image puts a wrong
    // one in at least one quadrant.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (y < 4) {
                // Braces alone cannot be an operand of ?:, so both branches name their
                // initializer_list type.
                rgb.insert(rgb.end(), x < 4 ? std::initializer_list<uint8_t>{255, 0, 0}
                                            : std::initializer_list<uint8_t>{0, 255, 0});
            } else {
                rgb.insert(rgb.end(), x < 4 ? std::initializer_list<uint8_t>{0, 0, 255}
                                            : std::initializer_list<uint8_t>{255, 255, 255});
            }
        }
    }
    return rgb;
}

class FrameRender : public test::RenderTest {
  protected:
    // Reads the pixel where a point at depth d shows. The coordinates are relative to the camera,
    // not the world: they do not follow the player when it moves.
    Rgba at(double x, double y, double d) const {
        const auto p = project(x, y, d);
        return pixel(p[0], p[1]);
    }
};

TEST_F(FrameRender, TheFixedStateIsSetForTheWholeRun) {
    world.clear_color = {0.25, 0.5, 1};
    set_gl_state(world);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // 0.25, 0.5 and 1 are exact as floats and can be compared for equality; 0.01 below is not,
    // hence its tolerance.
    EXPECT_EQ(clear[0], 0.25f);
    EXPECT_EQ(clear[1], 0.5f);
    EXPECT_EQ(clear[2], 1.0f);
    EXPECT_EQ(clear[3], 0.0f);
    for (const GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_ALPHA_TEST})
        EXPECT_TRUE(glIsEnabled(cap));
    GLint shade = 0, depth = 0, alpha = 0, mode = 0;
    GLfloat ref = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_DEPTH_FUNC, &depth);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alpha);
    glGetFloatv(GL_ALPHA_TEST_REF, &ref);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(shade, GL_SMOOTH);
    EXPECT_EQ(depth, GL_LEQUAL);
    EXPECT_EQ(alpha, GL_GREATER);
    EXPECT_NEAR(ref, 0.01f, 1e-6);
    EXPECT_EQ(mode, GL_PROJECTION);
}

TEST_F(FrameRender, ATexturedSquareShowsItsImageUprightWithTheFirstFileRowAtTheBottom) {
    test::TempDir dir;
    dir.write("Textures/quad.tga", write_tga(8, 8, 24, quadrants_rgb()));
    TTexture& set = world.add_texture();
    set.def = true;
    // The file was written as Textures/quad.tga. The name asked for has a backslash and other
    // capitals, so on a case-sensitive file system the loader has to find it in spite of both.
    load_texture_file(platform, dir.path(), "textures\\QUAD.tga", set.tex[0]);
    ASSERT_NE(set.tex[0], 0u);
    add_square(4, 1).texture = 0;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(-0.5, -0.5, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near_rgb(at(0.5, -0.5, 4), {0, 255, 0, 255}));
    EXPECT_TRUE(near_rgb(at(-0.5, 0.5, 4), {0, 0, 255, 255}));
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {255, 255, 255, 255}));
    EXPECT_TRUE(platform.message_boxes.empty());
}

TEST_F(FrameRender, AJpegShowsUprightToo) {
    test::TempDir dir;
    std::vector<uint8_t> rgb;  // rows top first: red over blue
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            rgb.insert(rgb.end(), y < 8 ? std::initializer_list<uint8_t>{255, 0, 0}
                                        : std::initializer_list<uint8_t>{0, 0, 255});
        }
    }
    dir.write("a.jpg", write_jpeg(16, 16, rgb));
    TTexture& set = world.add_texture();
    set.def = true;
    load_texture_file(platform, dir.path(), "a.jpg", set.tex[0]);
    add_square(4, 1).texture = 0;
    draw_frames(1);
    // JPEG is lossy, hence the tolerance of 10; the points at 0.6 and -0.6 keep clear of the
    // border between the colours at 0.
    EXPECT_TRUE(near_rgb(at(0, 0.6, 4), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(near_rgb(at(0, -0.6, 4), {0, 0, 255, 255}, 10));
}

TEST_F(FrameRender, AnUnlitObjectIsWhiteTimesItsTexture) {
    add_texture_set(2, 2, test::solid_rgba(2, 2, {200, 100, 50, 255}));
    TObjekt& o = add_square(4, 1);
    o.texture = 0;
    o.light = false;
    // The second frame starts with the GL state the first one left, which must not tint the
    // object.
    draw_frames(2);
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {200, 100, 50, 255}, 1));
}

TEST_F(FrameRender, BackFacesAreCulledUnlessCullingIsSet) {
    TObjekt& o = add_square(4, 1);
    // Swapping two corners of a triangle reverses its winding.
    for (Face& f : o.flache) std::swap(f[1], f[2]);  // clockwise: its back faces the camera
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {0, 0, 0, 255}, 0));
    // The flag works opposite to its name: true makes the back faces show.
    o.culling = true;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {255, 255, 255, 255}, 0));
}

TEST_F(FrameRender, InvisibleObjectsSendNothingEvenWithAList) {
    TObjekt& o = add_square(4, 1);
    // With a compiled list and listed set, only visible = false can keep the square off the
    // screen.
    compile_display_list(orender, o);
    o.listed = true;
    o.visible = false;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {0, 0, 0, 255}, 0));
}

TEST_F(FrameRender, TheCameraLooksFromThePlayersPlace) {
    add_square(4, 1);
    TObjekt& player = *world.objekte[0];
    player.pos = {0, 0, 0, 0, 180, 0};  // turned round: the square is behind
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {0, 0, 0, 255}, 0));
    // The square spans x -1 to 1 in the world. Seen from x = 1 it spans -2 to 0, so -1.5 is now
    // inside it and 0.5 outside.
    player.pos = {1, 0, 0, 0, 0, 0};  // stepped right: the square moves left
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(-1.5, 0.5, 4), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near_rgb(at(0.5, 0.5, 4), {0, 0, 0, 255}, 0));
}

TEST_F(FrameRender, WithOnlyThePlayerNothingIsDrawnAndWithoutItNothingBreaks) {
    draw_frames(1);
    EXPECT_TRUE(near_rgb(pixel(150, 150), {0, 0, 0, 255}, 0));
    world.objekte.clear();
    // Fog distances are measured from the player, objekte[0]; these foggers are there when objekte
    // is empty and there is no such object.
    world.foggers.push_back(std::make_unique<TFogger>(world.random));
    world.foggers.push_back(std::make_unique<TFogger>(world.random));
    draw_frames(2);
    EXPECT_TRUE(near_rgb(pixel(150, 150), {0, 0, 0, 255}, 0));
}

TEST_F(FrameRender, ADisplayListReplaysWhatVollRenderDraws) {
    add_texture_set(8, 8, test::solid_rgba(8, 8, {40, 160, 220, 200}));
    TObjekt& o = add_square(4, 1);
    o.texture = 0;
    o.light = true;
    o.punkte[2].z = -6;  // a slanted corner: lit shading varies across the face
    world.lichter.push_back(std::make_unique<TLicht>());
    world.lichter[0]->sektion = 0;
    world.lichter[0]->pos = {1, 2, 3, 0, 0, -1};
    draw_frames(3);
    const std::vector<uint8_t> immediate = gl.read_pixels();
    compile_display_list(orender, o);
    o.listed = true;
    draw_frames(1);
    // The whole window has to match byte for byte, without tolerance, so geometry, texture and
    // lighting must all come out of the list as they do from direct drawing.
    EXPECT_EQ(gl.read_pixels(), immediate);
}

TEST_F(FrameRender, RebuildingAListDeletesTheOldOne) {
    TObjekt& o = add_square(4, 1);
    compile_display_list(orender, o);
    const uint32_t old = o.list;
    ASSERT_TRUE(glIsList(old));
    rebuild_display_list(orender, o);
    EXPECT_NE(o.list, 0u);
    EXPECT_TRUE(glIsList(o.list));
    EXPECT_EQ(orender.ob, &o);
    // GL may hand the freed name out again; then old names the new list and glIsList would rightly
    // be true.
    if (o.list != old) {
        EXPECT_FALSE(glIsList(old));
    }
}

TEST_F(FrameRender, BadCornersAndTextureIndicesAreSkipped) {
    TObjekt& o = add_square(4, 1);
    o.flache[0][1].point = 99;  // the lower-right triangle names a missing point
    // Corners count points from 1, so 0 names no point, just as 99 does not.
    o.flache[1][0].point = 0;
    o.texture = 7;  // no such texture set
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(0.5, -0.5, 4), {0, 0, 0, 255}, 0));
    // This mends the second triangle only. The first stays broken, and the unknown texture set
    // leaves the face plain white.
    o.flache[1][0].point = 1;
    draw_frames(1);
    EXPECT_TRUE(near_rgb(at(-0.5, 0.5, 4), {255, 255, 255, 255}, 0));
}

TEST_F(FrameRender, SettextureBindsTheSlotsOnUnitsOneToThree) {
    const std::vector<uint8_t> px = test::solid_rgba(1, 1, {9, 9, 9, 255});
    TTexture& set = add_texture_set(1, 1, px);
    set.spec = set.bump = true;
    set.tex[1] = create_texture(1, 1, GL_RGBA, px.data());
    set.tex[2] = create_texture(1, 1, GL_RGBA, px.data());
    TObjekt& o = add_square(4, 1);
    o.texture = 0;
    // Texture coordinates are in thousandths: 500 becomes 0.5 and 250 becomes 0.25. All three
    // corners share them, so the current coordinates read below do not depend on which corner was
    // sent last.
    o.flache = {Face{Corner{1, 500, 250}, Corner{2, 500, 250}, Corner{3, 500, 250}}};
    orender.ob = &o;
    // vollRender draws the object in ob, so that is set first. It is called directly because
    // draw_frames also draws the HUD, which changes the blend and texture state checked here.
    orender.vollRender();
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 0 belongs to unit 1, slot 1 to unit 2 and slot 2 to unit 3. The queries below read
        // whichever unit is active.
        glActiveTexture(GL_TEXTURE1 + slot);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<uint32_t>(bound), set.tex[slot]) << slot;
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << slot;
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_S), slot > 0) << slot;
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_T), slot > 0) << slot;
        GLfloat st[4] = {};
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, st);
        EXPECT_EQ(st[0], 0.5f) << slot;
        EXPECT_EQ(st[1], 0.25f) << slot;
        GLint gen = 0;
        glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &gen);
        // GL_EYE_LINEAR is also GL's initial mode, so for slot 0, where generation is off, it only
        // shows that the mode was left alone.
        const GLint expected_gen[3] = {GL_EYE_LINEAR, GL_SPHERE_MAP, GL_EYE_LINEAR};
        EXPECT_EQ(gen, expected_gen[slot]) << slot;
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(FrameRender, WithoutTextureSetsNoUnitIsTouched) {
    // Index 0 is out of range here because no texture set was added.
    add_square(4, 1).texture = 0;
    draw_frames(1);
    for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3}) {
        glActiveTexture(unit);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    const auto p = project(0.5, 0.5, 4);
    EXPECT_TRUE(near_rgb(pixel(p[0], p[1]), {255, 255, 255, 255}, 0));
}

// The modelview matrix after f runs on an identity matrix.
template <class F>
std::array<float, 16> matrix_after(F f) {
    // f has to work on the current matrix. Loading the identity each time keeps one call from
    // affecting the next; the modelview matrix stays selected afterwards.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    f();
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

void expect_matrix_near(const std::array<float, 16>& a, const std::array<float, 16>& b) {
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], 1e-5) << "element " << i;
}

TEST_F(FrameRender, CameraRotatesYThenXThenZEveryOtherObjectXThenYThenZ) {
    TObjekt& o = world.add_objekt();
    // pos holds x, y, z and then the angles in degrees about x, y and z. Rotations do not commute,
    // so three different nonzero angles tell the two orders apart.
    o.pos = {1, 2, 3, 30, 60, 90};
    const auto yxz = matrix_after([] {
        glTranslatef(1, 2, 3);
        glRotatef(60, 0, 1, 0);
        glRotatef(30, 1, 0, 0);
        glRotatef(90, 0, 0, 1);
    });
    const auto xyz = matrix_after([] {
        glTranslatef(1, 2, 3);
        glRotatef(30, 1, 0, 0);
        glRotatef(60, 0, 1, 0);
        glRotatef(90, 0, 0, 1);
    });
    o.name = "Camera";
    expect_matrix_near(matrix_after([&] { orender.apply_object_transform(o); }), yxz);
    // The name is compared with its case: a small c makes it an ordinary object.
    o.name = "camera";
    expect_matrix_near(matrix_after([&] { orender.apply_object_transform(o); }), xyz);
}

TEST_F(FrameRender, ParentsApplyOutermostFirstAndBadChainsEnd) {
    TObjekt& grand = world.add_objekt();
    grand.pos = {1, 0, 0, 0, 90, 0};
    TObjekt& parent = world.add_objekt();
    parent.pos = {0, 2, 0, 45, 0, 0};
    // parent is an index into objekte. The player is 0, so grand is 1, parent 2 and child 3.
    parent.parent = 1;
    TObjekt& child = world.add_objekt();
    child.pos = {0, 0, 3, 0, 0, 10};
    child.parent = 2;
    const auto expected = matrix_after([] {
        glTranslatef(1, 0, 0);
        glRotatef(90, 0, 1, 0);
        glTranslatef(0, 2, 0);
        glRotatef(45, 1, 0, 0);
        glTranslatef(0, 0, 3);
        glRotatef(10, 0, 0, 1);
    });
    expect_matrix_near(matrix_after([&] { orender.apply_object_transform(child); }), expected);

    // From grand the chain runs 1, 3, 2 and would return to 1, where it stops. Applied outermost
    // first, that gives parent, child, grand.
    grand.parent = 3;  // a cycle: each object is applied once
    const auto cut = matrix_after([] {
        glTranslatef(0, 2, 0);
        glRotatef(45, 1, 0, 0);
        glTranslatef(0, 0, 3);
        glRotatef(10, 0, 0, 1);
        glTranslatef(1, 0, 0);
        glRotatef(90, 0, 1, 0);
    });
    expect_matrix_near(matrix_after([&] { orender.apply_object_transform(grand); }), cut);

    child.parent = 99;  // outside objekte
    const auto own = matrix_after([] {
        glTranslatef(0, 0, 3);
        glRotatef(10, 0, 0, 1);
    });
    expect_matrix_near(matrix_after([&] { orender.apply_object_transform(child); }), own);
}

}  // namespace
}  // namespace umo
