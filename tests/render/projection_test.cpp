#include <gtest/gtest.h>

#include "render_fixtures.h"

namespace umo {
namespace {

using test::near_rgb;

constexpr test::Rgba kWhite{255, 255, 255, 255};
constexpr test::Rgba kBlack{0, 0, 0, 255};

// A window wider than high, so that the aspect ratio shows.
class Projection : public test::RenderTest {
  protected:
    Projection() : RenderTest(240, 160) {}
    test::Rgba at(int32_t x, int32_t y) const { return pixel(x, y); }
};

TEST_F(Projection, TheFieldOfViewIs53DegreesHighAndTheWindowsShapeWide) {
    add_square(4, 1);
    draw_frames(1);
    // The square's right and top edges, and a pixel either side of each.
    const auto right = project(1, 0.5, 4);
    EXPECT_TRUE(near_rgb(at(right[0] - 2, right[1]), kWhite, 0));
    EXPECT_TRUE(near_rgb(at(right[0] + 2, right[1]), kBlack, 0));
    const auto top = project(0.5, 1, 4);
    EXPECT_TRUE(near_rgb(at(top[0], top[1] - 2), kWhite, 0));
    EXPECT_TRUE(near_rgb(at(top[0], top[1] + 2), kBlack, 0));
}

TEST_F(Projection, ObjectsShowFromTheNearPlaneToTheFarPlane) {
    struct Case {
        double d;
        bool shown;
    };
    for (const Case c :
         {Case{0.15, true}, Case{0.05, false}, Case{2900, true}, Case{3100, false}}) {
        // Off the centre, where the cross-hair is.
        world.objekte.resize(1);
        TObjekt& o = add_square(c.d, c.d / 4);
        for (realo& p : o.punkte) p.x += c.d / 2;
        draw_frames(1);
        const auto p = project(c.d / 2, 0, c.d);
        EXPECT_TRUE(near_rgb(at(p[0], p[1]), c.shown ? kWhite : kBlack, 0)) << c.d;
    }
}

}  // namespace
}  // namespace umo
