#include <GL/gl.h>

#include "streaming/stream_fixture.h"
#include "writers/image_writers.h"

namespace umo::test {
namespace {

// One level object with a set of its own in each of the sectors around a
// player standing in sector 6: two and three sectors away on either side.
class WindowEdgesTest : public StreamTest {
  protected:
    static constexpr int32_t kStand = 6;
    static constexpr int32_t kSectors[] = {kStand - 3, kStand - 2, kStand, kStand + 2, kStand + 3};

    WindowEdgesTest() {
        for (const int32_t s : kSectors) sets.push_back(add_set("s" + std::to_string(s) + ".jpg"));
        add_object(kStand + 5, add_set("beyond.jpg"));
        for (size_t i = 0; i < sets.size(); ++i) add_object(kSectors[i], sets[i]);
        write_pack();
        compile_lists();
        world.current_sector = kStand;
    }

    // As if an earlier walk had streamed the set in.
    void loaded(int32_t set) {
        world.texturen[static_cast<size_t>(set)]->tex[0] = create_test_texture();
        world.texturen[static_cast<size_t>(set)]->active = true;
    }

    bool active(size_t i) const { return world.texturen[static_cast<size_t>(sets[i])]->active; }

    std::vector<int32_t> sets;  // by kSectors
};

// The window holds the sectors two away on both sides, not three.
TEST_F(WindowEdgesTest, RequestsTheSectorsTwoAwayAndNotThree) {
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{sets[1], sets[2], sets[3]}));
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(4));
}

// Sets of the sectors two away stay; three away go, on both sides.
TEST_F(WindowEdgesTest, KeepsTheSectorsTwoAwayAndReleasesThoseThreeAway) {
    for (const int32_t set : sets) loaded(set);
    const uint32_t far_low = world.texturen[static_cast<size_t>(sets[0])]->tex[0];
    const uint32_t far_high = world.texturen[static_cast<size_t>(sets[4])]->tex[0];
    EXPECT_EQ(stream_until_idle(), std::vector<int32_t>{});
    EXPECT_FALSE(active(0));
    EXPECT_TRUE(active(1));
    EXPECT_TRUE(active(2));
    EXPECT_TRUE(active(3));
    EXPECT_FALSE(active(4));
    EXPECT_FALSE(glIsTexture(far_low));
    EXPECT_FALSE(glIsTexture(far_high));
}

// While something in the window still waits for its picture, nothing is
// released: the step that starts a request ends there.
TEST_F(WindowEdgesTest, ReleasesOnlyInAStepThatRequestedNothing) {
    for (const int32_t set : sets) loaded(set);
    world.texturen[static_cast<size_t>(sets[2])]->active = false;
    streamer().Nachlader();
    EXPECT_EQ(streamer().stream_state, StreamState::decoding);
    EXPECT_TRUE(active(0));
    EXPECT_TRUE(active(4));
    ASSERT_TRUE(wait_hand_over());
    streamer().Nachlader();  // uploads, and in the same step finds nothing to request
    EXPECT_TRUE(active(2));
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(4));
}

// A picture wider than high arrives with its own width and height.
TEST_F(WindowEdgesTest, APictureThatIsNotSquareKeepsItsShape) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 16; ++x) rgb.insert(rgb.end(), {uint8_t(x * 16), uint8_t(y * 60), 10});
    }
    entries[static_cast<size_t>(sets[2])] = write_jpeg(16, 4, rgb);
    write_pack();
    stream_until_idle();
    ASSERT_TRUE(active(2));
    glBindTexture(GL_TEXTURE_2D, world.texturen[static_cast<size_t>(sets[2])]->tex[0]);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 4);
    // Bottom row first; red grows along each row, green down the picture.
    std::vector<uint8_t> px(16 * 4 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    const auto at = [&](int x, int row, int c) { return int{px[size_t((row * 16 + x) * 4 + c)]}; };
    EXPECT_NEAR(at(0, 0, 0), 0, 30);
    EXPECT_NEAR(at(15, 0, 0), 240, 30);
    EXPECT_NEAR(at(8, 0, 1), 180, 30);
    EXPECT_NEAR(at(8, 3, 1), 0, 30);
}

}  // namespace
}  // namespace umo::test
