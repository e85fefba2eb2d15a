// Which animation each zombie state plays: every zombie animation of the
// fixture holds its own depth, so the pose a state leaves names it.
#include "game/game_fixture.h"

namespace umo::test {
namespace {

struct StateCase {
    const char* state;
    int32_t stage;
    int32_t hp;
    double dist;
    int file;  // Z_<file>.anim
};

class ZombieAnimations : public GameTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ZombieAnimations, EachStatePlaysItsOwnAnimation) {
    const StateCase& c = GetParam();
    platform.advance(5000);  // far from the clock's start, so a blow is due at once
    add_marker_at_bearing(0, c.dist, 0);
    build();
    silence();
    TObjekt& z = zombie(0);
    z.stage = c.stage;
    z.hp = c.hp;
    z.startframe = 0;
    frame();
    ASSERT_EQ(z.stage, c.stage);
    ASSERT_EQ(z.punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(z.punkte[0].z, zombie_pose_z(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    States, ZombieAnimations,
    ::testing::Values(StateCase{"walking", 1, 100, 5, 1}, StateCase{"dying_a", 2, 0, 5, 2},
                      StateCase{"dying_b", 4, 0, 5, 3}, StateCase{"dying_c", 5, 0, 5, 4},
                      StateCase{"startled_a", 6, 100, 5, 5}, StateCase{"attacking", 7, 100, 0.5, 6},
                      StateCase{"dying_forward_a", 8, 0, 5, 7},
                      StateCase{"dying_forward_b", 9, 0, 5, 8},
                      StateCase{"startled_b", 10, 100, 5, 9}, StateCase{"kicked_a", 11, 100, 5, 10},
                      StateCase{"kicked_b", 12, 100, 5, 11}),
    [](const auto& info) { return std::string(info.param.state); });

}  // namespace
}  // namespace umo::test
