/*
 * Checks how a level's display lists are compiled and how its texture pack is decoded into GL
 * textures. The texture tests register texture sets, add objects that use them, write a pack into
 * a temporary directory, run the build and read back names and texels. Pack entries carry no name:
 * they are matched to slots by position, so the order of the add_set calls must agree with the
 * order of the images written. Solid colours make a shifted match visible.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

#include "core/error.h"
#include "core/file_io.h"
#include "render/build_lists.h"
#include "render/build_textures.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

// 4 x 4 pixels of one colour.
std::vector<uint8_t> jpeg_of(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 16; ++i) rgb.insert(rgb.end(), {r, g, b});
    return write_jpeg(4, 4, rgb);
}

// The buffer holds exactly 4 x 4 RGBA texels, the size jpeg_of makes. glGetTexImage writes the
// whole level whatever the buffer's size, so a larger image needs a larger buffer here. The
// texture stays bound afterwards.
std::array<uint8_t, 4> first_texel(uint32_t name) {
    glBindTexture(GL_TEXTURE_2D, name);
    std::vector<uint8_t> texels(4 * 4 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return {texels[0], texels[1], texels[2], texels[3]};
}

class LevelBuild : public test::RenderTest {
  protected:
    // The member hides the function of the same name, so the call needs umo:: to reach it. Each
    // progress report is kept as text and milliseconds joined by a slash.
    void buildtextures() {
        umo::buildtextures(world, dir.path(), [this](const std::string& text, int32_t ms) {
            progress.push_back(text + "/" + std::to_string(ms));
        });
    }
    // The default path "x" has no image ending and so takes no pack entry: a set made with one
    // path accounts for one entry at most.
    TTexture& add_set(std::string p1, std::string p2 = "x", std::string p3 = "x") {
        TTexture& t = world.add_texture();
        t.pfad1 = std::move(p1);
        t.pfad2 = std::move(p2);
        t.pfad3 = std::move(p3);
        return t;
    }
    // The texture is an index into world.texturen, counted from 0 in the order of the add_set
    // calls. It is not checked, so a test can pass one that is out of range.
    TObjekt& add_user(int32_t texture, int32_t sector) {
        TObjekt& o = world.add_objekt();
        o.texture = texture;
        o.sector = sector;
        return o;
    }

    test::TempDir dir;
    std::vector<std::string> progress;
};

TEST_F(LevelBuild, BuildlistCompilesEveryListedObjectButThePlayer) {
    world.objekte[0]->listed = true;
    TObjekt& listed = add_square(4, 1);
    listed.listed = true;
    TObjekt& plain = add_square(5, 1);
    buildlist(world, orender);
    EXPECT_EQ(world.objekte[0]->list, 0u);
    EXPECT_NE(listed.list, 0u);
    EXPECT_TRUE(glIsList(listed.list));
    EXPECT_EQ(plain.list, 0u);
    draw_frames(1);
    const auto p = project(0.5, 0.5, 4);
    EXPECT_TRUE(test::near_rgb(pixel(p[0], p[1]), {255, 255, 255, 255}, 0));
}

TEST_F(LevelBuild, BuildtexturesDecodesTheSetsOfSector0) {
    // Set 0: slots 1 and 3 in the pack; set 1 only in sector 3; set 2 with an
    // upper-case ending (no entry); set 3 used by the player alone.
    add_set("a.jpg", "b.tga", "c.bmp");
    add_set("d.jpeg");
    add_set("e.JPG", "f.jpg");
    add_set("g.jpg");
    add_user(0, 0);
    add_user(1, 3);
    add_user(2, 0);
    world.objekte[0]->texture = 3;
    // In slot order the entries go red to a.jpg, green to c.bmp, blue to d.jpeg, yellow to f.jpg
    // and cyan to g.jpg; b.tga and e.JPG take none.
    dir.write("textures.ums",
              write_texture_pack({jpeg_of(255, 0, 0), jpeg_of(0, 255, 0), jpeg_of(0, 0, 255),
                                  jpeg_of(255, 255, 0), jpeg_of(0, 255, 255)}));
    buildtextures();
    EXPECT_EQ(progress, (std::vector<std::string>{"...Texturen/50"}));
    const TTexture& a = *world.texturen[0];
    EXPECT_TRUE(a.active);
    // JPEG is lossy, so the colours are compared with a tolerance of 4.
    EXPECT_TRUE(test::near_rgb(first_texel(a.tex[0]), {255, 0, 0, 255}, 4));
    EXPECT_EQ(a.tex[1], 0u);
    EXPECT_TRUE(test::near_rgb(first_texel(a.tex[2]), {0, 255, 0, 255}, 4));
    EXPECT_FALSE(world.texturen[1]->active);
    EXPECT_EQ(world.texturen[1]->tex[0], 0u);
    const TTexture& e = *world.texturen[2];
    EXPECT_TRUE(e.active);
    EXPECT_EQ(e.tex[0], 0u);
    // Yellow shows that the skipped d.jpeg still used up its entry; otherwise blue would land
    // here.
    EXPECT_TRUE(test::near_rgb(first_texel(e.tex[1]), {255, 255, 0, 255}, 4));
    EXPECT_FALSE(world.texturen[3]->active);
    EXPECT_EQ(world.texturen[3]->tex[0], 0u);
}

// Sector 0 exactly: sets used only in sectors -1, 1 and 2 are skipped (their
// entries still count), a set used in sector 2 and in sector 0 is decoded;
// material indices outside the sets mark nothing.
TEST_F(LevelBuild, BuildtexturesDecodesSector0Only) {
    for (const char* p : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) add_set(p);
    add_user(0, -1);
    add_user(1, 1);
    add_user(2, 2);
    add_user(3, 2);
    add_user(3, 0);
    // With five sets the valid indices are 0 to 4, so 5 is just past the end and -1 just before
    // the start.
    add_user(5, 0);
    add_user(-1, 0);
    dir.write("textures.ums",
              write_texture_pack({jpeg_of(255, 0, 0), jpeg_of(0, 255, 0), jpeg_of(0, 0, 255),
                                  jpeg_of(255, 255, 0), jpeg_of(0, 255, 255)}));
    buildtextures();
    for (size_t t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(world.texturen[t]->active, t == 3);
        EXPECT_EQ(world.texturen[t]->tex[0] != 0, t == 3);
    }
    EXPECT_TRUE(test::near_rgb(first_texel(world.texturen[3]->tex[0]), {255, 255, 0, 255}, 4));
}

// The error of an entry that does not decode names where its length field lies.
TEST_F(LevelBuild, AnEntryThatDoesNotDecodeNamesItsOffset) {
    add_set("a.jpg", "b.jpg");
    add_user(0, 0);
    const std::vector<uint8_t> good = jpeg_of(255, 0, 0);
    dir.write("textures.ums", write_texture_pack({good, {1, 2, 3, 4}}));
    try {
        buildtextures();
        FAIL() << "no error";
    } catch (const Error& e) {
        // Every entry is a 4-byte length followed by its image. The first one fills 4 +
        // good.size() bytes from offset 0, so the second length field starts right there.
        const std::string where = "entry at offset " + std::to_string(4 + good.size()) + ": ";
        EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
}

TEST_F(LevelBuild, APackThatEndsEarlyLeavesTheRestUntextured) {
    add_set("a.jpg");
    add_set("b.jpg");
    add_user(0, 0);
    add_user(1, 0);
    std::vector<uint8_t> pack = write_texture_pack({jpeg_of(255, 0, 0), jpeg_of(0, 0, 255)});
    // The cut falls inside the second image, whose length field still promises all its bytes. The
    // build must end without an error and keep the first texture.
    pack.erase(pack.end() - 10, pack.end());
    dir.write("textures.ums", pack);
    buildtextures();
    EXPECT_NE(world.texturen[0]->tex[0], 0u);
    EXPECT_EQ(world.texturen[1]->tex[0], 0u);
}

// The whole pack was read at start-up: one truncated to gigabytes of holes
// took them in memory, or was refused past its bound. Only the entries of
// sector 0 are read now.
TEST_F(LevelBuild, APackFarLargerThanItsEntriesLoadsTheEntriesOfSector0) {
    add_set("a.jpg");
    add_set("b.jpg");
    add_user(1, 0);
    dir.write("textures.ums", write_texture_pack({jpeg_of(255, 0, 0), jpeg_of(0, 0, 255)}));
    // Growing the file appends zeros after the two real entries and takes it one byte past
    // kMaxPackFile.
    std::filesystem::resize_file(dir.file("textures.ums"), kMaxPackFile + 1);
    buildtextures();
    EXPECT_EQ(world.texturen[0]->tex[0], 0u);
    EXPECT_TRUE(test::near_rgb(first_texel(world.texturen[1]->tex[0]), {0, 0, 255, 255}, 4));
}

TEST_F(LevelBuild, AnEntryThatDoesNotDecodeFailsNamingThePack) {
    add_set("a.jpg");
    add_user(0, 0);
    dir.write("textures.ums", write_texture_pack({{1, 2, 3, 4}}));
    try {
        buildtextures();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("textures.ums"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace umo
