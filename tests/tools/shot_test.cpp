#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tools/level_tools.h"

namespace umo {

namespace {

using test::demo_game_dir;
using test::Picture;
using test::read_png;
using test::run_tool;
using test::scratch_dir;

Picture shot(const std::string& name, const ToolArgs& extra) {
    const std::string png = scratch_dir() + "/" + name + ".png";
    ToolArgs args = {"shot", demo_game_dir(), png, "--size", "320x180"};
    args.insert(args.end(), extra.begin(), extra.end());
    const test::ToolRun r = run_tool(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, png + " 320x180\n");
    return read_png(png);
}

double share_of_changed_pixels(const Picture& a, const Picture& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d += std::abs(a.rgb[i + c] - b.rgb[i + c]);
        if (d > 24) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

}  // namespace

// The first frame is drawn before the level's fog and lights are set (they
// govern the next frame), so the pictures are taken at the third.
TEST(Shot, TheStartViewShowsTheCourtyardAndAnotherPlaceLooksElsewhere) {
    const Picture start = shot("start", {"--frames", "3"});
    ASSERT_EQ(start.width, 320);
    ASSERT_EQ(start.height, 180);
    // Grass to the right of the path, in front of the weapon.
    const auto grass = start.mean(270, 115, 48, 22);
    EXPECT_GT(grass[1], grass[0] + 5) << grass[0] << " " << grass[1] << " " << grass[2];
    EXPECT_GT(grass[1], grass[2] + 15);
    // The brick wall on the left, warm red-brown.
    const auto bricks = start.mean(0, 62, 50, 18);
    EXPECT_GT(bricks[0], bricks[1] + 10) << bricks[0] << " " << bricks[1] << " " << bricks[2];
    EXPECT_GT(bricks[1], bricks[2]);
    // The HUD's black bar along the top.
    const auto bar = start.mean(0, 0, 320, 6);
    EXPECT_LT(bar[0] + bar[1] + bar[2], 3);

    // Placed near the pool, turned to the south and looking up.
    const Picture other = shot("other", {"--frames", "3", "--at", "7.5,1,-2", "--look", "160,-25"});
    EXPECT_GT(share_of_changed_pixels(start, other), 0.3);
}

TEST(Shot, TheFirstFrameByDefaultDiffersFromLaterOnes) {
    const Picture first = shot("first", {});
    const Picture third = shot("third", {"--frames", "3"});
    EXPECT_GT(share_of_changed_pixels(first, third), 0.1);
}

// A hand-written record: 120 frames at 240x160, the view turned to look
// along -x (down the hall), walking forward from frame 10 to 90, Escape in
// the last frame.
std::string walking_record() {
    const std::string record = scratch_dir() + "/walk_for_shot.rec";
    std::ofstream out(record);
    out << "umo-input 1\nseed 5\nscreen 240 160\nmouse 960 540\n";
    for (int frame = 0; frame < 120; ++frame) {
        out << "frame " << 7000 + 17 * frame << (frame >= 10 && frame < 90 ? " W" : "")
            << (frame == 119 ? " Escape" : "") << "\n";
    }
    return record;
}

// The picture at frame N of a recording: the record's size, its last frame
// by default, the same picture each time, and a walk changes the view.
TEST(Shot, ARecordingIsPicturedAtTheFrameAsked) {
    const std::string record = walking_record();
    auto shot_of = [&](const std::string& name, const ToolArgs& extra) {
        const std::string png = scratch_dir() + "/" + name + ".png";
        ToolArgs args = {"shot", demo_game_dir(), png, "--input", record};
        args.insert(args.end(), extra.begin(), extra.end());
        const test::ToolRun r = run_tool(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, png + " 240x160\n");
        return read_png(png);
    };
    const Picture early = shot_of("rec_early", {"--frames", "8"});
    const Picture walked = shot_of("rec_walked", {"--frames", "100"});
    const Picture again = shot_of("rec_again", {"--frames", "100"});
    const Picture last = shot_of("rec_last", {});
    ASSERT_EQ(walked.width, 240);
    ASSERT_EQ(walked.height, 160);
    EXPECT_EQ(walked.rgb, again.rgb);
    EXPECT_GT(share_of_changed_pixels(early, walked), 0.2);
    // Nothing moves after the walk but the weapon's sway and the zombies.
    EXPECT_LT(share_of_changed_pixels(walked, last), share_of_changed_pixels(early, walked));

    // Escape closes the window in the last frame; a later one is never drawn.
    const test::ToolRun r = run_tool({"shot", demo_game_dir(), scratch_dir() + "/late.png",
                                      "--input", record, "--frames", "125"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the window closed (Escape) after frame 120, before frame 125"),
              std::string::npos)
        << r.err;
}

}  // namespace umo
