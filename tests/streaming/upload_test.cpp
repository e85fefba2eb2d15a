#include <GL/gl.h>

#include "streaming/stream_fixture.h"
#include "writers/image_writers.h"

namespace umo::test {
namespace {

using UploadTest = StreamTest;

TEST_F(UploadTest, RebuildsTheListsThatUseTheSet) {
    const int32_t streamed = add_set("a.jpg");
    const int32_t other = add_set("b.jpg");
    TObjekt& plain = add_object(0, streamed);
    TObjekt& other_texture = add_object(0, other);
    TObjekt& animated = add_object(0, streamed);
    TObjekt& next_sector_user = add_object(1, streamed);
    TObjekt& next_sector_other = add_object(1, other);
    world.add_animation().objekt = animated.name;
    write_pack();
    compile_lists();
    const uint32_t old_plain = plain.list, old_other = other_texture.list;
    const uint32_t old_animated = animated.list, old_user = next_sector_user.list;
    const uint32_t untouched = next_sector_other.list;

    streamer().Nachlader();
    ASSERT_EQ(streamer().stream_texture, streamed);
    ASSERT_TRUE(wait_hand_over());
    streamer().Nachlader();  // uploads, and requests the other set
    const uint32_t name = world.texturen[streamed]->tex[0];
    ASSERT_NE(name, 0u);

    // The users of the set in sector 0 get new lists; the replaced ones are
    // gone. The other set's list would compile the same again and stays.
    for (const TObjekt* o : {&plain, &animated}) EXPECT_NE(o->list, 0u);
    EXPECT_NE(plain.list, old_plain);
    EXPECT_NE(animated.list, old_animated);
    for (const uint32_t old : {old_plain, old_animated}) EXPECT_FALSE(glIsList(old));
    EXPECT_EQ(other_texture.list, old_other);
    EXPECT_TRUE(plain.listed);
    EXPECT_TRUE(other_texture.listed);
    // Drawn face by face, so that its animation shows.
    EXPECT_FALSE(animated.listed);
    EXPECT_EQ(texture_bound_by(plain.list), name);

    // A list elsewhere that uses the set is compiled again with its image.
    EXPECT_NE(next_sector_user.list, old_user);
    EXPECT_FALSE(glIsList(old_user));
    EXPECT_EQ(texture_bound_by(next_sector_user.list), name);
    EXPECT_EQ(next_sector_other.list, untouched);
    ASSERT_TRUE(wait_hand_over());
}

TEST_F(UploadTest, PictureIsUploadedBottomRowFirst) {
    // Top half red, bottom half blue.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (y < 8)
                rgb.insert(rgb.end(), {230, 10, 10});
            else
                rgb.insert(rgb.end(), {10, 10, 230});
        }
    }
    const int32_t t = add_set("picture.jpg");
    entries[0] = write_jpeg(16, 16, rgb);
    add_object(0, t);
    write_pack();
    stream_until_idle();
    ASSERT_TRUE(world.texturen[t]->active);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, world.texturen[t]->tex[0]);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    std::vector<uint8_t> texels(16 * 16 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const uint8_t* bottom = &texels[0];
    const uint8_t* top = &texels[15 * 16 * 4];
    EXPECT_GT(bottom[2], 200);
    EXPECT_LT(bottom[0], 50);
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[2], 50);
    EXPECT_EQ(bottom[3], 255);
    // The buffer is not kept once uploaded.
    EXPECT_TRUE(streamer().stream_pixels.empty());
}

}  // namespace
}  // namespace umo::test
