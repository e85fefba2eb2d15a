/*
 * Boots the whole form on the demo level, with a fake platform and a test GL context, and then
 * steps it frame by frame. The fixture runs start-up before each test and fails if that raised a
 * message box. The tests then press keys or change world fields, run a set number of frames and
 * read the outcome from the world or from what the platform recorded. Together they cover
 * start-up, the request for further frames, recovery from a failed frame, and what the life value
 * gates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/form2.h"
#include "app/mouse_look.h"
#include "core/error.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "game/vrask.h"
#include "game/zombie_states.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo {

namespace {

// The demo level, written once per test process (ctest runs the tests of this
// file as processes side by side) and removed when the process ends.
struct DemoDir {
    DemoDir() : dir("umo-app-demo"), path(dir.path().string()) {
        demo::write_demo_level(path);
        write_demo_actors(path);
    }
    // Declared before path because members are initialised in declaration order and path is taken
    // from dir.
    test::TempDir dir;
    std::string path;
};

std::string demo_dir() {
    static const DemoDir demo;
    return demo.path;
}

class FrameLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before FormCreate, which is when the labels change. Only a label differing
        // from the last one is stored, so repeated waits on one step count once, while
        // "...Texturen" can still appear twice with other steps between.
        platform.on_wait = [this] {
            if (labels.empty() || labels.back() != form.loading_label()) {
                labels.push_back(form.loading_label());
            }
        };
        form.FormCreate();
        ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    }

    TObjekt& player() { return *form.world().objekte[0]; }

    // The context and the platform come before form, so they exist when it is constructed and
    // outlive it on destruction.
    test::GlTestContext gl{320, 240};
    FakePlatform platform{320, 240};
    TForm2 form{platform, demo_dir()};
    std::vector<std::string> labels;
};

}  // namespace

TEST_F(FrameLoop, StartupShowsItsProgressAndEndsReadyToPlay) {
    const std::vector<std::string> want = {"Loading",        "...Objekte", "...Texturen",
                                           "...Animationen", "...Sounds",  "...Texturen",
                                           "Events..",       "Interface.."};
    EXPECT_EQ(labels, want);
    EXPECT_FALSE(form.loading_screen_shown());
    EXPECT_TRUE(platform.has_idle_handler());
    EXPECT_TRUE(platform.window_shown);
    EXPECT_TRUE(platform.cursor_hidden);
    EXPECT_TRUE(form.world().game_running);
    EXPECT_EQ(form.stream_state(), StreamState::idle);
    ASSERT_FALSE(platform.cursor_moves.empty());
    // The cursor ends in the middle of the 320 by 240 window.
    EXPECT_EQ(platform.cursor_moves.back().x, 160);
    EXPECT_EQ(platform.cursor_moves.back().y, 120);
    // Every object, the game module's too, starts from where it stands.
    const World& w = form.world();
    // Starts at ob_l, past the level's own objects. alty is compared with pos[2], the second
    // horizontal axis; the height is pos[1].
    for (size_t i = static_cast<size_t>(form.world().ob_l); i < w.objekte.size(); ++i) {
        EXPECT_EQ(w.objekte[i]->altx, w.objekte[i]->pos[0]);
        EXPECT_EQ(w.objekte[i]->alty, w.objekte[i]->pos[2]);
    }
    EXPECT_NE(form.orender()->font_tex, 0u);
    EXPECT_NE(form.orender()->font2_tex, 0u);
}

TEST_F(FrameLoop, AFrameDrawsSwapsAndAsksToBeCalledAgain) {
    const int painted = platform.swaps;  // the loading screen's repaints
    platform.run_frames(3);
    EXPECT_EQ(platform.swaps, painted + 3);
    EXPECT_FALSE(platform.last_done);
    EXPECT_FALSE(platform.terminating());
}

TEST_F(FrameLoop, EscapeClosesTheWindowAndTheSwayOfThatFrameStillRuns) {
    TObjekt& part9 = form.vrask()->weapon_part(9);
    // Zeroed so that the value read afterwards is what this single frame added.
    part9.pos[4] = 0;
    form.mouse_look()->sway_yaw = 5;  // a turn to the right since the last frame
    platform.press(Key::Escape);
    platform.run_frames(1);
    EXPECT_TRUE(platform.terminating());
    EXPECT_DOUBLE_EQ(part9.pos[4], -0.6);
}

TEST_F(FrameLoop, LifeGatesKeyboardControl) {
    struct Case {
        int32_t life;
        bool walks;
    };
    // Zero is the edge case: the player can still walk at life 0 and is stopped only below it.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{50, true}}) {
        SCOPED_TRACE(c.life);
        form.world().life = c.life;
        const double x = player().pos[0], z = player().pos[2];
        platform.press(Key::W);
        platform.run_frames(10);
        platform.release(Key::W);
        // The position is compared after these frames too, so at life -1 even a late movement
        // following the release would fail the test.
        platform.run_frames(20);
        const bool moved = player().pos[0] != x || player().pos[2] != z;
        EXPECT_EQ(moved, c.walks);
    }
}

TEST_F(FrameLoop, AFailedFrameShowsOneBoxAndTheNextWaitsForAMessage) {
    int frames = 0;
    platform.on_swap = [&] {
        // Throws on the first swap only. The count goes up before the throw, so it includes the
        // failed frame: 1 after the failure, then 4 once three more have run.
        if (++frames == 1) throw Error("the swap went wrong");
    };
    platform.run_frames(5);
    EXPECT_EQ(frames, 1);
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_EQ(platform.message_boxes[0].text, "the swap went wrong");
    EXPECT_TRUE(platform.last_done);
    // Five more frames are asked for but none is drawn, as no message has arrived.
    platform.run_frames(5);
    EXPECT_EQ(frames, 1);

    // Any message, then frames go on as before.
    platform.post_message();
    platform.run_frames(3);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_FALSE(platform.last_done);
}

// life < 0 stops the player (keys and physics), life <= 0 the zombies' own
// doing; objects with wall set fall whatever life is.
TEST_F(FrameLoop, LifeGatesThePlayerTheZombiesAndNotTheirFall) {
    struct Case {
        int32_t life;
        bool player_acts, zombies_act;
    };
    for (const Case c : {Case{-1, false, false}, Case{0, true, false}, Case{50, true, true}}) {
        SCOPED_TRACE(c.life);
        World& w = form.world();
        // Two neighbouring zombies split the work: one is set walking to show their own doing, the
        // other is lifted to show the fall.
        TObjekt& walker = *w.objekte.at(static_cast<size_t>(form.vrask()->ob_l2));
        TObjekt& faller = *w.objekte.at(static_cast<size_t>(form.vrask()->ob_l2) + 1);
        ASSERT_TRUE(walker.wall && faller.wall);
        platform.advance(10000);  // the last case's shot is over
        platform.run_frames(30);  // everything on the ground
        walker.stage = zombie::walking;
        const std::array<double, 3> walker_at = {walker.pos[0], walker.pos[1], walker.pos[2]};
        const double faller_ground = faller.pos[1], player_ground = player().pos[1];
        faller.pos[1] += 2;
        player().pos[1] += 2;
        // A full count before the click makes the shot visible: one frame with the button down
        // takes 12 to 10, and a stopped player leaves 12.
        w.magazine = 12;
        w.life = c.life;

        platform.press(Key::MouseLeft);
        platform.run_frames(1);
        platform.release(Key::MouseLeft);
        EXPECT_EQ(w.magazine, c.player_acts ? 10 : 12);
        platform.run_frames(40);

        // A stopped player hangs exactly where it was lifted, so equality is meant literally.
        EXPECT_EQ(player().pos[1] != player_ground + 2, c.player_acts);
        // Of the 2 units it was lifted, the zombie must have lost more than half a unit, at every
        // life value.
        EXPECT_LT(faller.pos[1], faller_ground + 1.5);
        // Only the horizontal axes count as walking, since the height may change through falling.
        const bool walked = walker.pos[0] != walker_at[0] || walker.pos[2] != walker_at[2];
        EXPECT_EQ(walked, c.zombies_act);
        // Back to the start for the next case.
        w.life = 100;
        walker.stage = zombie::idle;
        for (int i = 0; i < 3; ++i)
            walker.pos[static_cast<size_t>(i)] = walker_at[static_cast<size_t>(i)];
    }
}

}  // namespace umo
