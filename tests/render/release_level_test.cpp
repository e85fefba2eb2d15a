#include <GL/gl.h>
#include <gtest/gtest.h>

#include "platform/fake_platform.h"
#include "render/display_list.h"
#include "render/orender.h"
#include "render/release_level.h"
#include "scene/world.h"
#include "support/gl_test_context.h"

namespace umo {

namespace {

uint32_t new_texture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);  // a name is a texture once bound
    return name;
}

uint32_t new_list() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    return list;
}

}  // namespace

// A level replaced while the context lives on gives back every name it held,
// also one that two records share; another level's names stay.
TEST(ReleaseLevel, DeletesEveryTextureAndListTheLevelHolds) {
    test::GlTestContext gl;
    FakePlatform platform;
    World world;
    TORender orender(world, platform);
    const uint32_t shared = new_texture();
    const uint32_t own = new_texture();
    world.add_texture().tex = {shared, 0, own};
    world.add_texture().tex = {shared, 0, 0};
    orender.font_tex = new_texture();
    orender.font2_tex = new_texture();
    const uint32_t fonts[] = {orender.font_tex, orender.font2_tex};
    const uint32_t list = new_list();
    world.add_objekt().list = list;
    world.add_objekt();
    // A compiled list, and the list of its triangles that it calls.
    TObjekt& quad = world.add_objekt();
    quad.punkte = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    quad.flache.push_back({Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}});
    compile_display_list(orender, quad);
    const uint32_t compiled = quad.list;
    const uint32_t triangles = orender.triangles_of(quad);
    ASSERT_TRUE(glIsList(compiled) && glIsList(triangles));
    const uint32_t other_texture = new_texture();
    const uint32_t other_list = new_list();

    release_level_gl(world, orender);
    for (const uint32_t name : {shared, own, fonts[0], fonts[1]}) {
        EXPECT_FALSE(glIsTexture(name)) << name;
    }
    EXPECT_FALSE(glIsList(list));
    EXPECT_FALSE(glIsList(compiled));
    EXPECT_FALSE(glIsList(triangles));
    EXPECT_TRUE(glIsTexture(other_texture));
    EXPECT_TRUE(glIsList(other_list));
    for (const auto& set : world.texturen) EXPECT_EQ(set->tex, (std::array<uint32_t, 3>{}));
    EXPECT_EQ(world.objekte[0]->list, 0u);
    EXPECT_EQ(orender.font_tex, 0u);
    EXPECT_EQ(orender.font2_tex, 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace umo
