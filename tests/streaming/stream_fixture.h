#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/texture_streamer.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo::test {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// A JPEG of size x size pixels of one colour.
std::vector<uint8_t> solid_jpeg(Rgb colour, int32_t size = 8);

// A 1 x 1 texture standing for one loaded from its own file.
uint32_t create_test_texture();

// The name a display list leaves bound on texture unit 1.
uint32_t texture_bound_by(uint32_t list);

// A level made in the test: the player object, texture sets whose first
// images make up the pack, level objects; a GL context for uploads and
// lists, and the fake platform for the streamer's caption and hand-overs.
class StreamTest : public ::testing::Test {
  protected:
    StreamTest();
    ~StreamTest() override;

    // A texture set whose first path is pfad1; when that path has a pack
    // entry, a picture of colour joins the pack as its entry.
    int32_t add_set(const std::string& pfad1, Rgb colour = {200, 30, 30});
    TObjekt& add_object(int32_t sector, int32_t texture, bool wall = false);
    // Writes textures.ums from the entries so far and marks the pack present.
    void write_pack();
    // Compiles a list for every object, as start-up does for listed ones.
    void compile_lists();

    // The streamer; made on first use for the level's objects 1 .. ob_l - 1
    // (all objects when ob_l is negative) and its sectors 0 .. max_sector.
    TextureStreamer& streamer(int32_t ob_l = -1);
    void destroy_streamer() { streamer_.reset(); }
    // Runs the hand-over the decoding thread asks for; false after 10 s.
    bool wait_hand_over();
    // Steps until a step starts nothing, finishing every decode on the way;
    // returns the textures requested, in order.
    std::vector<int32_t> stream_until_idle(int max_steps = 200);

    // The level's highest sector, as its file would give it: add_object keeps it.
    int32_t max_sector = 0;
    GlTestContext gl;
    FakePlatform platform;
    World world;
    TORender orender{world, platform};
    TempDir dir;
    std::vector<std::vector<uint8_t>> entries;
    std::vector<std::string> captions;  // the caption after each request

  private:
    std::unique_ptr<TextureStreamer> streamer_;
};

}  // namespace umo::test
