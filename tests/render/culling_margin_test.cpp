// What view culling may leave out near the far plane: GL clips in single
// precision, so a wall facing the camera a hair beyond the far plane is
// sometimes still drawn in part. Culling must keep it, or the frames differ.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "platform/fake_platform.h"
#include "render/gl_state.h"
#include "render/orender.h"
#include "render/texture_loader.h"
#include "scene/world.h"
#include "support/gl_test_context.h"

namespace umo {
namespace {

constexpr int32_t kW = 64, kH = 48;
constexpr double kFar = 3000.0;  // the renderer's far plane

// Frames of a camera moving through large coordinates, a wall always facing
// it 0.03 units beyond the far plane.
std::vector<std::vector<uint8_t>> frames_beyond_the_far_plane(bool culling, int count) {
    test::GlTestContext gl(kW, kH);
    FakePlatform platform(kW, kH);
    World world;
    TORender orender(world, platform);
    orender.view_culling = culling;
    TObjekt& player = world.add_objekt();
    TObjekt& wall = world.add_objekt();
    const double h = 2500;
    for (const auto& [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h},
                               std::pair{-h, h}}) {
        wall.addpunkt(x, y, 0);
    }
    wall.flache = {{Corner{1, 0, 0}, Corner{2, 0, 0}, Corner{3, 0, 0}},
                   {Corner{1, 0, 0}, Corner{3, 0, 0}, Corner{4, 0, 0}}};
    wall.flachnormals = {{0, 0, 1}, {0, 0, 1}};
    wall.culling = true;
    wall.light = false;
    wall.texture = -1;
    const uint8_t clear[4] = {0, 0, 0, 0};
    orender.font_tex = create_texture(1, 1, GL_RGBA, clear);
    orender.font2_tex = orender.font_tex;
    set_gl_state(world);
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < count; ++i) {
        player.pos = {1000.0 + 37.123 * i, 250.0 - 11.77 * i, -500.0 - 73.31 * i, 0, 0, 0};
        wall.pos = {player.pos[0], player.pos[1], player.pos[2] - kFar - 0.03, 0, 0, 0};
        world.objekt_moved(1);
        orender.Draw();
        out.push_back(gl.read_pixels());
    }
    return out;
}

TEST(CullingMargin, AWallJustBeyondTheFarPlaneDrawsTheSameWithCulling) {
    constexpr int kFrames = 120;
    const auto all = frames_beyond_the_far_plane(false, kFrames);
    const auto culled = frames_beyond_the_far_plane(true, kFrames);
    int drawn = 0;
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)], culled[static_cast<size_t>(i)]) << "frame " << i;
        const auto& f = all[static_cast<size_t>(i)];
        for (size_t p = 0; p < f.size(); p += 4) {
            if (f[p] != 0 || f[p + 1] != 0 || f[p + 2] != 0) {
                ++drawn;
                break;
            }
        }
    }
    // The case is only a case when GL draws some of the wall in some frames.
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace umo
