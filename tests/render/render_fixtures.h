#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo::test {

using Rgba = std::array<uint8_t, 4>;

// w x h pixels of one colour, as R, G, B, A bytes.
std::vector<uint8_t> solid_rgba(int32_t w, int32_t h, Rgba colour);

// The current values a frame's drawing leaves to what is drawn after it: the
// normal and the texture coordinates of units 1 to 3, and the active unit.
struct CurrentValues {
    std::array<float, 4> normal{};
    std::array<std::array<float, 4>, 3> texcoords{};
    int32_t active_unit = 0;
};
CurrentValues current_values();

// A GL context and a fake platform of the same size (the renderer's window
// size and clock), a world whose player stands at the origin looking along
// -z, and the renderer over them, with the fixed GL state set. The HUD fonts
// are transparent, so that the HUD draws only its bars and cross-hair.
class RenderTest : public ::testing::Test {
  protected:
    explicit RenderTest(int32_t w = 200, int32_t h = 200);

    // A square of half-size s at distance d in front of the camera, facing
    // it (counter-clockwise), texture coordinates 0..1000 from its
    // bottom-left corner; unlit, untextured.
    TObjekt& add_square(double d, double s);
    // A texture set with one base image of w x h R, G, B, A pixels.
    TTexture& add_texture_set(int32_t w, int32_t h, const std::vector<uint8_t>& rgba);
    // The pixel that a point at (x, y) on a plane at distance d projects to.
    std::array<int32_t, 2> project(double x, double y, double d) const;

    Rgba pixel(int32_t x, int32_t y) const { return gl.pixel(x, y); }
    void draw_frames(int n);

    GlTestContext gl;
    FakePlatform platform;
    World world;
    TORender orender;
};

// Channels equal within tol.
::testing::AssertionResult near_rgb(const Rgba& actual, const Rgba& expected, int tol = 2);

}  // namespace umo::test
