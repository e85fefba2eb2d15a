/*
 * Runs single frames of the form on a fake platform and compares the text that a step timer builds
 * from its callbacks. It covers a frame before the timer is installed, one with it and one after
 * its removal.
 */
#include <gtest/gtest.h>

#include "app/form2.h"
#include "app/step_timer.h"
#include "platform/fake_platform.h"
#include "support/gl_test_context.h"
#include "tools/level_tools.h"

namespace umo {

namespace {

// Writes down each report with the swaps done so far.
class StepLog : public StepTimer {
  public:
    explicit StepLog(const FakePlatform& p) : p_(p) {}
    void frame_began() override { log += "begin"; }
    void step_ended(FrameStep step) override {
        // The swap count is read at the moment of the report, which shows on which side of the
        // swap a step ended.
        log += std::string(" ") + frame_step_name(step) + "@" + std::to_string(p_.swaps);
    }
    std::string log;

  private:
    const FakePlatform& p_;
};

}  // namespace

TEST(FrameSteps, AFrameReportsEachStepInItsOrderAndOnlyToATimerInstalled) {
    test::GlTestContext gl(96, 64);
    FakePlatform platform(96, 64);
    TForm2 form(platform, test::demo_game_dir());
    form.FormCreate();
    ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
    platform.run_frames(1);  // none installed
    StepLog timer(platform);
    form.set_step_timer(&timer);
    // Taken after the first frame, so the expected text does not depend on earlier swaps.
    const int swaps = platform.swaps;
    platform.run_frames(1);
    const std::string s = std::to_string(swaps);
    // Every step up to draw carries the old count; swap carries one more, so it is reported after
    // the buffers were swapped.
    EXPECT_EQ(timer.log, "begin streaming@" + s + " keys@" + s + " scripts@" + s + " animation@" +
                             s + " physics@" + s + " game@" + s + " draw@" + s + " swap@" +
                             std::to_string(swaps + 1));
    form.set_step_timer(nullptr);
    timer.log.clear();
    platform.run_frames(1);
    EXPECT_EQ(timer.log, "");
    EXPECT_FALSE(platform.last_done);
}

}  // namespace umo
