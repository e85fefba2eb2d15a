// What view culling may leave out near the far plane: GL clips in single
// precision, so a wall facing the camera a hair beyond the far plane is
// sometimes still drawn in part. Culling must keep it, or the frames differ.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "platform/fake_platform.h"
#include "render/display_list.h"
#include "render/gl_state.h"
#include "render/orender.h"
#include "render/texture_loader.h"
#include "scene/world.h"
#include "support/gl_test_context.h"

namespace umo {
namespace {

// Tall enough that the HUD's bars leave most of the view.
constexpr int32_t kW = 160, kH = 120;
constexpr double kFar = 3000.0;  // the renderer's far plane
constexpr int kFrames = 120;

enum class Wall { moving, still_listed };

// Frames of a camera turning and moving through large coordinates, a wall
// always facing it 0.03 units beyond the far plane; or of a camera sliding
// sideways before a wall that stays put, drawn from its display list.
std::vector<std::vector<uint8_t>> frames_beyond_the_far_plane(bool culling, bool wall_shown,
                                                              Wall kind = Wall::moving) {
    test::GlTestContext gl(kW, kH);
    FakePlatform platform(kW, kH);
    World world;
    TORender orender(world, platform);
    orender.view_culling = culling;
    TObjekt& player = world.add_objekt();
    TObjekt& wall = world.add_objekt();
    const double h = 2500;
    for (const auto& [x, y] :
         {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}}) {
        wall.addpunkt(x, y, 0);
    }
    wall.flache = {{Corner{1, 0, 0}, Corner{2, 0, 0}, Corner{3, 0, 0}},
                   {Corner{1, 0, 0}, Corner{3, 0, 0}, Corner{4, 0, 0}}};
    wall.flachnormals = {{0, 0, 1}, {0, 0, 1}};
    wall.culling = true;
    wall.light = false;
    wall.texture = -1;
    wall.visible = wall_shown;
    // Drawn whatever culling says, as the last object always is.
    world.add_objekt();
    const uint8_t clear[4] = {0, 0, 0, 0};
    orender.font_tex = create_texture(1, 1, GL_RGBA, clear);
    orender.font2_tex = orender.font_tex;
    set_gl_state(world);
    if (kind == Wall::still_listed) {
        wall.pos = {1000.0, 250.0, -500.0 - kFar - 0.03, 0, 0, 0};
        wall.listed = true;
        compile_display_list(orender, wall);
    }
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < kFrames; ++i) {
        if (kind == Wall::still_listed) {
            player.pos = {1000.0 + 3.7 * i, 250.0 - 1.1 * i, -500.0, 0, 0, 0};
            orender.Draw();
            out.push_back(gl.read_pixels());
            continue;
        }
        const double yaw = 7.3 * i, r = yaw * M_PI / 180, d = kFar + 0.03;
        player.pos = {1000.0 + 37.123 * i, 250.0 - 11.77 * i, -500.0 - 73.31 * i, 0, yaw, 0};
        wall.pos = {player.pos[0] - d * std::sin(r),
                    player.pos[1],
                    player.pos[2] - d * std::cos(r),
                    0,
                    yaw,
                    0};
        world.objekt_moved(1);
        orender.Draw();
        out.push_back(gl.read_pixels());
    }
    return out;
}

TEST(CullingMargin, AWallJustBeyondTheFarPlaneDrawsTheSameWithCulling) {
    const auto all = frames_beyond_the_far_plane(false, true);
    const auto culled = frames_beyond_the_far_plane(true, true);
    const auto without = frames_beyond_the_far_plane(false, false);
    int drawn = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        EXPECT_EQ(all[i], culled[i]) << "frame " << i;
        if (all[i] != without[i]) ++drawn;
    }
    // The case is only a case when GL draws some of the wall in some frames.
    EXPECT_GT(drawn, 0);
}

// The same for a wall that stays where it is, so that it is judged by the
// cell of the culling grid it sits in.
TEST(CullingMargin, AStillListedWallJustBeyondTheFarPlaneDrawsTheSameWithCulling) {
    const auto all = frames_beyond_the_far_plane(false, true, Wall::still_listed);
    const auto culled = frames_beyond_the_far_plane(true, true, Wall::still_listed);
    const auto without = frames_beyond_the_far_plane(false, false, Wall::still_listed);
    int drawn = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        EXPECT_EQ(all[i], culled[i]) << "frame " << i;
        if (all[i] != without[i]) ++drawn;
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace umo
