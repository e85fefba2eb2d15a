#include "app/mouse_look.h"

#include <gtest/gtest.h>

#include "platform/fake_platform.h"
#include "scene/world.h"

namespace umo {
namespace {

class MouseLookTest : public ::testing::Test {
  protected:
    MouseLookTest() {
        world.screen_w = platform.screen_width();
        world.screen_h = platform.screen_height();
        // The player has to be the first object, since player() reads objekte[0]; SwayTest adds
        // its weapon part only after this constructor has run.
        world.add_objekt();
        world.game_running = true;
        platform.set_mouse_move_handler([this] { look.FormMouseMove(); });
    }

    // The cursor where start-up leaves it, and one step there: the look is
    // then measured from the centre.
    void settle_at_centre() {
        platform.set_cursor_pos(cx, cy);
        platform.move_mouse(cx, cy);
        // Cleared last, so that a test finds only the cursor moves its own steps caused.
        platform.cursor_moves.clear();
    }

    TObjekt& player() { return *world.objekte[0]; }

    // look is built from platform and world, so both are declared before it: members are
    // constructed in this order.
    FakePlatform platform{1920, 1080};
    World world;
    MouseLook look{world, platform};
    const int32_t cx = 960, cy = 540;
};

TEST_F(MouseLookTest, StartsAtTheStartUpAngles) {
    EXPECT_EQ(look.yaw, 110.0f);
    EXPECT_EQ(look.pitch, -90.0f);
    EXPECT_EQ(look.last_mouse_x, 0);
    EXPECT_EQ(look.last_mouse_y, 0);
}

// From (0, 0) to the centre is 960 pixels across and 540 down. At six pixels a degree, yaw goes
// from 110 to 110 + 160 = 270 and pitch from -90 to -90 + 90 = 0. The player's pos[4] and pos[3]
// hold the negated angles.
TEST_F(MouseLookTest, FirstStepMeasuresFromTheOriginAndLevelsTheView) {
    platform.set_cursor_pos(cx, cy);
    platform.cursor_moves.clear();
    platform.move_mouse(cx, cy);
    EXPECT_EQ(look.yaw, 270.0f);
    EXPECT_EQ(look.pitch, 0.0f);
    EXPECT_EQ(player().pos[4], -270.0);
    EXPECT_EQ(player().pos[3], 0.0);
    EXPECT_EQ(look.sway_yaw, 270.0f);
    EXPECT_EQ(look.last_mouse_x, cx);
    EXPECT_EQ(look.last_mouse_y, cy);
    EXPECT_TRUE(platform.cursor_moves.empty());  // the centre is inside the band
}

TEST_F(MouseLookTest, SixPixelsTurnOneDegree) {
    settle_at_centre();
    const double before = player().pos[4];
    platform.move_mouse(cx + 60, cy);
    EXPECT_FLOAT_EQ(look.yaw, 280.0f);
    EXPECT_DOUBLE_EQ(player().pos[4], before - 10.0);
    platform.move_mouse(cx + 60, cy - 30);  // up lowers pitch
    EXPECT_FLOAT_EQ(look.pitch, -5.0f);
    EXPECT_DOUBLE_EQ(player().pos[3], 5.0);
    // Six pixels back from cx + 60 take one degree off 280: the step counts from the last
    // position, not from the centre.
    platform.move_mouse(cx + 54, cy - 30);
    EXPECT_FLOAT_EQ(look.yaw, 279.0f);
}

// The scale and the inversion act on the mouse's travel alone: the start
// view (the first step's jump from the author's screen corner) stays the
// level's. Each case: the first cursor seen, then a second one, and the
// angles after each.
TEST_F(MouseLookTest, ScaleAndInversionTurnTheTravelNotTheStartView) {
    struct Case {
        double scale;
        bool invert;
        CursorPos first, second;
        float yaw1, pitch1, yaw2, pitch2;
    };
    const Case cases[] = {
        {1.0, false, {cx, cy}, {cx + 60, cy - 30}, 270, 0, 280, -5},
        {2.0, false, {cx, cy}, {cx + 60, cy - 30}, 270, 0, 290, -10},
        {0.5, false, {cx + 12, cy + 6}, {cx + 72, cy + 6}, 271, 0.5f, 276, 0.5f},
        {1.0, true, {cx, cy}, {cx + 60, cy - 30}, 270, 0, 280, 5},
        {3.0, true, {cx - 6, cy + 4}, {cx - 6, cy + 4}, 267, -2, 267, -2},
    };
    for (const Case& c : cases) {
        World w;
        w.screen_w = 1920;
        w.screen_h = 1080;
        w.add_objekt();
        w.game_running = true;
        FakePlatform p(1920, 1080);
        MouseLook m(w, p);
        m.mouse_scale = c.scale;
        m.invert_y = c.invert;
        p.set_mouse_move_handler([&m] { m.FormMouseMove(); });
        m.put_cursor_at_centre();
        p.move_mouse(c.first.x, c.first.y);
        EXPECT_FLOAT_EQ(m.yaw, c.yaw1) << c.scale << c.invert;
        EXPECT_FLOAT_EQ(m.pitch, c.pitch1) << c.scale << c.invert;
        p.move_mouse(c.second.x, c.second.y);
        EXPECT_FLOAT_EQ(m.yaw, c.yaw2) << c.scale << c.invert;
        EXPECT_FLOAT_EQ(m.pitch, c.pitch2) << c.scale << c.invert;
        EXPECT_EQ(w.objekte[0]->pos[4], -static_cast<double>(m.yaw));
    }
}

// A start view of one's own replaces the level's, and the first step keeps it.
TEST_F(MouseLookTest, LookFromReplacesTheStartView) {
    look.put_cursor_at_centre();
    look.look_from(30.0f, -12.5f);
    EXPECT_EQ(player().pos[4], -30.0);
    EXPECT_EQ(player().pos[3], 12.5);
    platform.move_mouse(cx, cy);
    EXPECT_EQ(look.yaw, 30.0f);
    EXPECT_EQ(look.pitch, -12.5f);
    platform.move_mouse(cx + 6, cy);
    EXPECT_EQ(look.yaw, 31.0f);
}

// (500, 500) lies far outside the band around the centre, so a running game would both turn the
// view and move the cursor.
TEST_F(MouseLookTest, NothingHappensBeforeTheGameRuns) {
    world.game_running = false;
    platform.move_mouse(500, 500);
    EXPECT_EQ(look.yaw, 110.0f);
    EXPECT_EQ(look.pitch, -90.0f);
    EXPECT_EQ(look.last_mouse_x, 0);
    EXPECT_EQ(player().pos[4], 0.0);
    EXPECT_TRUE(platform.cursor_moves.empty());
}

TEST_F(MouseLookTest, PitchStaysWithinTheLimitsAndTurnsBackAtOnce) {
    settle_at_centre();
    // Steps start from last_mouse_x and last_mouse_y because the cursor may have wrapped in
    // between; fixed coordinates would then give a different dy.
    const auto push = [this](int32_t dy) {
        platform.move_mouse(look.last_mouse_x, look.last_mouse_y + dy);
    };
    // Each push is 15 degrees, 120 in all, so the limit of -80 is passed on the sixth. The excess
    // is not stored: six pixels back give -79 at once.
    for (int i = 0; i < 8; ++i) push(-90);
    EXPECT_EQ(look.pitch, -80.0f);
    EXPECT_EQ(player().pos[3], 80.0);
    push(6);
    EXPECT_FLOAT_EQ(look.pitch, -79.0f);
    for (int i = 0; i < 14; ++i) push(90);
    EXPECT_EQ(look.pitch, 80.0f);
    push(-12);
    EXPECT_FLOAT_EQ(look.pitch, 78.0f);
}

// One cursor position and where the cursor must be after it. When moved is false, to_dx and to_dy
// repeat dx and dy.
struct BandCase {
    int32_t dx, dy;        // cursor seen, relative to the centre
    bool moved;            // whether the cursor is put elsewhere
    int32_t to_dx, to_dy;  // where it ends up, relative to the centre
};

class MouseLookBand : public MouseLookTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(MouseLookBand, WrapsToTheOppositeSide) {
    const BandCase c = GetParam();
    settle_at_centre();
    platform.move_mouse(cx + c.dx, cy + c.dy);
    EXPECT_EQ(!platform.cursor_moves.empty(), c.moved);
    EXPECT_EQ(platform.cursor_pos().x, cx + c.to_dx);
    EXPECT_EQ(platform.cursor_pos().y, cy + c.to_dy);
    // The jump is not counted: the next step starts from where it landed.
    EXPECT_EQ(look.last_mouse_x, cx + c.to_dx);
    EXPECT_EQ(look.last_mouse_y, cy + c.to_dy);
    const float yaw = look.yaw, pitch = look.pitch;
    // An event at the landing point is a step of zero, so a changed angle here would mean the jump
    // itself had been taken for a turn.
    platform.move_mouse(cx + c.to_dx, cy + c.to_dy);
    EXPECT_EQ(look.yaw, yaw);
    EXPECT_EQ(look.pitch, pitch);
}

// The cases sit on both sides of each edge, and the edges are not symmetric: x stays from -100 to
// 98 and y from -100 to 99. Past the right edge x becomes -99, past the left one 100; y becomes 99
// past the top and -99 past the bottom.
INSTANTIATE_TEST_SUITE_P(
    Targets, MouseLookBand,
    ::testing::Values(BandCase{98, 0, false, 98, 0}, BandCase{99, 0, true, -99, 0},
                      BandCase{300, 0, true, -99, 0}, BandCase{-100, 0, false, -100, 0},
                      BandCase{-101, 0, true, 100, 0}, BandCase{0, -100, false, 0, -100},
                      BandCase{0, -101, true, 0, 99}, BandCase{0, 99, false, 0, 99},
                      BandCase{0, 100, true, 0, -99},
                      // Both out: the vertical move keeps the x first seen.
                      BandCase{150, 150, true, 150, -99}));

TEST_F(MouseLookTest, BothOutWrapsTheOtherAxisAtTheNextMove) {
    settle_at_centre();
    platform.move_mouse(cx + 150, cy + 150);
    // This event reports the place the first wrap chose. Now y is inside the band and only x is
    // out, so x wraps to -99 and y is kept.
    platform.move_mouse(cx + 150, cy - 99);
    EXPECT_EQ(platform.cursor_pos().x, cx - 99);
    EXPECT_EQ(platform.cursor_pos().y, cy - 99);
}

// sway_yaw holds the absolute yaw, not a sum of steps: 270 becomes 271, then 272, and the second
// value overwrites the first before the next sway_weapon call reads it.
TEST_F(MouseLookTest, TheLastOfSeveralMovesIsWhatTheSwaySees) {
    settle_at_centre();
    look.sway_weapon(nullptr);
    platform.move_mouse(cx + 6, cy);
    platform.move_mouse(cx + 12, cy);
    EXPECT_FLOAT_EQ(look.sway_yaw, 272.0f);
}

// The sway of weapon part 9 about y.
class SwayTest : public MouseLookTest {
  protected:
    SwayTest() { part9 = &world.add_objekt(); }

    double& r() { return part9->pos[4]; }
    void frame() { look.sway_weapon(part9); }
    // A frame in which the mouse turned the view by dyaw degrees.
    void turning_frame(float dyaw) {
        // The same pair of values a mouse move would leave, without going through the cursor and
        // its wrapping.
        look.yaw += dyaw;
        look.sway_yaw = look.yaw;
        frame();
    }

    TObjekt* part9 = nullptr;
};

TEST_F(SwayTest, FollowsATurnUpToTenDegrees) {
    // Makes the first difference exactly 1; otherwise it would be the whole yaw.
    look.sway_prev_yaw = look.yaw;
    turning_frame(1);
    EXPECT_DOUBLE_EQ(r(), -0.6);
    // The limit is tested before a step, not after it, so r may end up to one step beyond 10.
    // Steps of 0.6 give -9.6 after 16 frames, then -10.2, where it stays.
    for (int i = 0; i < 30; ++i) turning_frame(1);
    EXPECT_LE(r(), -10.0);
    EXPECT_GT(r(), -10.0 - 0.6);
    const double limit = r();
    turning_frame(1);
    EXPECT_EQ(r(), limit);
    for (int i = 0; i < 40; ++i) turning_frame(-1);
    EXPECT_GE(r(), 10.0);
    EXPECT_LT(r(), 10.0 + 0.6);
}

// sway_weapon resets sway_yaw to 0 after use, so a frame without a mouse move sees 0 minus the
// previous yaw. Here the differences are 110, then -110, then 0, and r goes to -0.6, back to 0 and
// rests.
TEST_F(SwayTest, TheFrameAfterMovementStepsAgainstTheSignOfYaw) {
    turning_frame(0);  // d = yaw (positive): a step as for a right turn
    EXPECT_DOUBLE_EQ(r(), -0.6);
    frame();  // d = -yaw: the opposite step
    EXPECT_DOUBLE_EQ(r(), 0.0);
    EXPECT_EQ(look.sway_prev_yaw, 0.0f);
    frame();  // d = 0: rests
    EXPECT_DOUBLE_EQ(r(), 0.0);
}

// With no turn, r moves towards zero by 0.6 a frame until it is above -0.59 and at most 0.01. That
// range is as wide as one step, so r cannot jump over it: 3.0 takes five frames. The tolerances
// allow for rounding.
TEST_F(SwayTest, SwingsBackAndRestsNearZero) {
    r() = 3.0;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_GT(r(), -0.59 - 1e-9);
    EXPECT_LE(r(), 0.01);
    const double rest = r();
    frame();
    EXPECT_NEAR(r(), rest, 1e-12);
    r() = -3.0;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_GT(r(), -0.59 - 1e-9);
    EXPECT_LE(r(), 0.01);
}

// The upper end belongs to the resting range, so the value must come back exactly, without a step
// either way.
TEST_F(SwayTest, ExactlyOneHundredthStaysPut) {
    r() = 0.01;
    frame();
    EXPECT_EQ(r(), 0.01);
}

TEST_F(SwayTest, CtrlStopsFollowingButNotReturning) {
    platform.press(Key::Ctrl);
    look.sway_prev_yaw = look.yaw;
    turning_frame(5);
    frame();  // d = -yaw
    EXPECT_EQ(r(), 0.0);
    // The frame before left sway_prev_yaw at 0, so both frames see no turn and only the return
    // acts: 2.0 - 2 * 0.6 = 0.8.
    r() = 2.0;
    frame();
    frame();
    EXPECT_DOUBLE_EQ(r(), 0.8);
}

// The yaw must still be handed on and cleared while no weapon part is passed; otherwise the next
// frame with one would compare against an outdated yaw.
TEST_F(SwayTest, WithoutAWeaponOnlyTheBookkeepingRuns) {
    look.sway_yaw = 42;
    look.sway_weapon(nullptr);
    EXPECT_EQ(look.sway_prev_yaw, 42.0f);
    EXPECT_EQ(look.sway_yaw, 0.0f);
    EXPECT_EQ(r(), 0.0);
}

}  // namespace
}  // namespace umo
