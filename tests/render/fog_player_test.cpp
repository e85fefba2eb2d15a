#include <gtest/gtest.h>

#include "render_fixtures.h"

namespace umo {
namespace {

class FogAroundThePlayer : public test::RenderTest {
  protected:
    void add_fogger(std::array<double, 3> pos, int32_t start, int32_t ende) {
        world.foggers.push_back(std::make_unique<TFogger>(world.random));
        TFogger& f = *world.foggers.back();
        f.pos = pos;
        f.start = start;
        f.ende = ende;
    }
};

TEST_F(FogAroundThePlayer, DistancesAreTakenFromWhereThePlayerStands) {
    // The player away from the origin on all three axes; the volumes 10 and
    // 30 from it, each along another axis: weights 0.75 and 0.25.
    world.objekte[0]->pos = {3, 1, -2, 10, 200, 0};
    add_fogger({3, 11, -2}, 10, 50);
    add_fogger({-27, 1, -2}, 20, 90);
    orender.checkfog();
    EXPECT_NEAR(orender.fog_start, 12.5, 1e-9);
    EXPECT_NEAR(orender.fog_end, 60, 1e-9);
}

}  // namespace
}  // namespace umo
