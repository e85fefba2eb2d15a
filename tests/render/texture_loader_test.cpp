/*
 * Runs image files through the texture loader and reads the result back from GL. Tests write a
 * file into a temporary directory, load it by its stored name and compare the texels, or check how
 * a failure is reported. Failures take three forms here: a message box with the slot unchanged, an
 * Error thrown, or silence for endings that no loader handles. The fixture gives each test its own
 * GL context, fake platform and directory, so recorded message boxes start empty.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/error.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

using test::texels;

class TextureLoader : public ::testing::Test {
  protected:
    // Returns slot as the loader left it, so a caller can pass a recognisable value and see
    // whether it was replaced.
    uint32_t load(const std::string& stored, uint32_t slot = 0) {
        load_texture_file(platform, dir.path(), stored, slot);
        return slot;
    }

    test::GlTestContext gl{16, 16};
    FakePlatform platform;
    test::TempDir dir;
};

TEST_F(TextureLoader, CreateTextureMakesALinearRgbaTextureFromTightRows) {
    const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const uint32_t name = create_texture(5, 1, GL_RGB, rgb.data());
    ASSERT_NE(name, 0u);
    EXPECT_EQ(texels(name), (std::vector<uint8_t>{1, 2,   3,  255, 4,  5,   6,  255, 7,  8,
                                                  9, 255, 10, 11,  12, 255, 13, 14,  15, 255}));
    // These queries name no texture: they read the one bound to GL_TEXTURE_2D, so name must still
    // be bound here. The environment mode belongs to the texture unit instead.
    GLint format = 0, min = 0, mag = 0, env = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(format, GL_RGBA);
    EXPECT_EQ(min, GL_LINEAR);
    EXPECT_EQ(mag, GL_LINEAR);
    EXPECT_EQ(env, GL_MODULATE);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the unpack alignment is put back";
}

// 24-bit pixels gain alpha 255, while stored alpha, even 0, is kept. The second file is asked for
// in another case than it was written.
TEST_F(TextureLoader, TgaAndUmtUploadAsStored) {
    dir.write("t24.tga", write_tga(2, 1, 24, {10, 20, 30, 40, 50, 60}));
    dir.write("t32.UMT", write_tga(2, 1, 32, {10, 20, 30, 0, 40, 50, 60, 77}));
    EXPECT_EQ(texels(load("t24.tga")), (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
    EXPECT_EQ(texels(load("T32.umt")), (std::vector<uint8_t>{10, 20, 30, 0, 40, 50, 60, 77}));
    EXPECT_TRUE(platform.message_boxes.empty());
}

TEST_F(TextureLoader, ARunPacketOf131FillsFourTexels) {
    std::vector<uint8_t> file = tga_header(4, 1, 24, 10);
    // 131 is 128 + 3: the high bit marks a run and the rest is the count less one, so one pixel
    // repeats four times. Its bytes are stored as B, G, R.
    file.insert(file.end(), {131, 3, 2, 1});
    dir.write("rle.tga", file);
    EXPECT_EQ(texels(load("rle.tga")),
              (std::vector<uint8_t>{1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255}));
}

TEST_F(TextureLoader, BmpAndJpegLoadToo) {
    // A row of three pixels takes 9 bytes, which BMP pads to 12. The stored name also differs in
    // case and uses a backslash.
    dir.write("Pics/b.bmp", write_bmp24(3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(texels(load("pics\\B.BMP")),
              (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}));
    dir.write("j.jpg", write_jpeg(8, 8, std::vector<uint8_t>(8 * 8 * 3, 128)));
    const std::vector<uint8_t> j = texels(load("j.jpg"));
    ASSERT_EQ(j.size(), 8u * 8u * 4u);
    // JPEG is lossy, so the grey may come back slightly off.
    EXPECT_NEAR(j[0], 128, 2);
    EXPECT_EQ(j[3], 255);
}

TEST_F(TextureLoader, RefusalsShowTheirBoxAndLeaveTheSlot) {
    dir.write("grey.tga", [] {
        std::vector<uint8_t> f = tga_header(1, 1, 8, 3);
        f.push_back(0);
        return f;
    }());
    // The header is complete and announces 4 x 4 pixels, but no pixel data follows.
    dir.write("short.umt", tga_header(4, 4, 24, 2));
    dir.write("bad.jpg", {1, 2, 3});
    const struct {
        const char* stored;
        FakePlatform::MessageBox box;
    } cases[] = {
        {"gone.bmp", {"BMP Unit", "Error opening gone.bmp"}},
        {"gone.tga", {"TGA Texture", "File not found  - gone.tga"}},
        {"gone.umt", {"UMT Texture", "File not found  - gone.umt"}},
        {"bad.jpg", {"BMP Unit", "Couldn't load JPG - \"bad.jpg\""}},
        {"grey.tga",
         {"TGA File Error", "Couldn't load \"grey.tga\". Only 24 and 32bit TGA supported."}},
        {"short.umt", {"UMT File Error", "Couldn't read file \"short.umt\"."}},
    };
    for (const auto& c : cases) {
        // The platform is shared by all cases, so old boxes must go before the count of one means
        // anything.
        platform.message_boxes.clear();
        EXPECT_EQ(load(c.stored, 77), 77u) << c.stored;
        ASSERT_EQ(platform.message_boxes.size(), 1u) << c.stored;
        EXPECT_EQ(platform.message_boxes[0].caption, c.box.caption);
        EXPECT_EQ(platform.message_boxes[0].text, c.box.text);
    }
}

// The JPEG data is well formed, so only the ending can keep it from loading; "x" does not exist,
// yet no missing-file box appears.
TEST_F(TextureLoader, EndingsNoLoaderReadsLoadNothingAndSayNothing) {
    dir.write("a.jpeg", write_jpeg(2, 2, std::vector<uint8_t>(12, 0)));
    EXPECT_EQ(load("a.jpeg", 5), 5u);
    EXPECT_EQ(load("x", 5), 5u);
    EXPECT_TRUE(platform.message_boxes.empty());
}

// A TGA header has 18 bytes and this file has 4. Unlike pixel data that is cut short, this throws
// instead of showing a box.
TEST_F(TextureLoader, ATgaCutInsideItsHeaderFailsWithAnError) {
    dir.write("cut.tga", {0, 0, 2, 0});
    EXPECT_THROW(load("cut.tga"), Error);
}

TEST_F(TextureLoader, MaterialFilesLoadWithoutMessagesAndFailWithErrors) {
    dir.write("Material/m.utex",
              write_material_file(write_jpeg(4, 2, std::vector<uint8_t>(24, 200))));
    uint32_t slot = 0;
    load_material_texture(platform, dir.path(), "material\\M.utex", slot);
    ASSERT_NE(slot, 0u);
    EXPECT_EQ(texels(slot).size(), 4u * 2u * 4u);
    // A missing material throws, where a missing .bmp, .tga or .umt shows a box.
    EXPECT_THROW(load_material_texture(platform, dir.path(), "none.utex", slot), Error);
    EXPECT_TRUE(platform.message_boxes.empty());
}

}  // namespace
}  // namespace umo
