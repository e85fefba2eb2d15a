/*
 * Checks that leaving out objects beyond the view, and drawing objects out of index order, change
 * no pixel of the demo. Stills go through the shot tool and are compared as PNGs; walks replay an
 * input record in this process, with the switches set on the renderer and each frame hashed just
 * before the swap. The runs with one of the two turned off are the reference. The walks also
 * compare the player's end position and check the renderer's counters, so that a switch without
 * effect fails the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/form2.h"
#include "demo/demo_walk.h"
#include "platform/input_record.h"
#include "render/orender.h"
#include "tools/frame_capture.h"
#include "tools/level_run.h"
#include "tools/level_tools.h"

namespace umo {

namespace {

using test::demo_game_dir;
using test::Picture;
using test::read_png;
using test::run_tool;
using test::scratch_dir;

// Both strings are passed on as they stand, as the values of --at and --look.
struct Place {
    const char* at;
    const char* look;
};

struct Room {
    const char* name;
    // Both tests loop over four places, and a row with fewer would leave null pointers in the
    // rest.
    Place places[4];
};

// Four places and looks in each room of the demo, turned every way and up
// and down; some look through doorways into the next room.
const Room kRooms[] = {
    {"courtyard",
     {{"15,1,0", "270,0"}, {"5,1,6", "130,-20"}, {"0,1,-7", "35,15"}, {"10,1,3", "90,-40"}}},
    {"stairway",
     {{"-5,1.5,0", "270,10"},
      {"-5,1.5,0.8", "90,-15"},
      {"-8,3,0", "200,-30"},
      {"-12,3,0.5", "300,20"}}},
    {"hall",
     {{"-20,1,5", "250,-10"}, {"-25,1,-6", "60,25"}, {"-28,1,0", "90,0"}, {"-18,3,0", "260,-45"}}},
    {"corridor",
     {{"-32,1,0", "270,0"},
      {"-36,1,0.5", "90,10"},
      {"-40,1,-0.5", "180,-20"},
      {"-34,1,0", "300,40"}}},
    {"crypt",
     {{"-45,1,4", "225,-10"}, {"-50,1,-5", "30,5"}, {"-53,1,0", "270,-25"}, {"-48,1,2", "120,30"}}},
    {"chamber",
     {{"-60,1,3", "250,0"}, {"-65,1,-4", "20,10"}, {"-62,1,0", "270,-30"}, {"-58,1,-2", "150,15"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Room's namespace; without
// it a Room would be printed as raw bytes.
void PrintTo(const Room& room, std::ostream* os) {
    *os << room.name;
}

// The file name carries both switches, so the variants of one place do not overwrite each other:
// courtyard-0-culled.png, courtyard-0-all.png, courtyard-0-all-plain.png.
Picture shot(const std::string& name, const Place& p, bool culling, bool plain = false) {
    const std::string png = scratch_dir() + "/" + name + (culling ? "-culled" : "-all") +
                            (plain ? "-plain" : "") + ".png";
    ToolArgs args = {"shot", demo_game_dir(), png,  "--size", "320x180", "--frames",
                     "3",    "--at",          p.at, "--look", p.look};
    if (!culling) args.push_back("--no-culling");
    if (plain) args.push_back("--plain-order");
    const test::ToolRun r = run_tool(args);
    // An ASSERT would not compile here: it returns without a value.
    EXPECT_EQ(r.status, 0) << r.err;
    return read_png(png);
}

class CulledShots : public ::testing::TestWithParam<Room> {};

TEST_P(CulledShots, ArePixelForPixelThoseOfEveryObjectDrawn) {
    const Room& room = GetParam();
    for (int i = 0; i < 4; ++i) {
        const Place& p = room.places[i];
        const std::string name = std::string(room.name) + "-" + std::to_string(i);
        const Picture all = shot(name, p, false);
        const Picture culled = shot(name, p, true);
        // That is 172 800 bytes; without this check two empty pictures would count as equal.
        ASSERT_EQ(all.rgb.size(), 320u * 180u * 3u) << name;
        EXPECT_TRUE(all.rgb == culled.rgb) << name << " at " << p.at << " looking " << p.look;
    }
}

// The room names become part of the test names, so they must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, CulledShots, ::testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param.name); });

class OrderedShots : public ::testing::TestWithParam<Room> {};

// The reference has neither culling nor reordering, the other shot has both. If this fails while
// CulledShots passes, the draw order is the cause.
TEST_P(OrderedShots, ArePixelForPixelThoseOfThePlainOrder) {
    const Room& room = GetParam();
    for (int i = 0; i < 4; ++i) {
        const Place& p = room.places[i];
        const std::string name = std::string(room.name) + "-" + std::to_string(i);
        const Picture plain = shot(name, p, false, true);
        const Picture passes = shot(name, p, true);
        ASSERT_EQ(plain.rgb.size(), 320u * 180u * 3u) << name;
        EXPECT_TRUE(plain.rgb == passes.rgb) << name << " at " << p.at << " looking " << p.look;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, OrderedShots, ::testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param.name); });

// A walk from the start along the route with W and Shift held, turning left
// and right and looking up and down on the way.
std::string write_walk(int frames) {
    const std::string path = scratch_dir() + "/culling-walk.rec";
    std::ofstream out(path);
    // Mouse positions are taken about the screen's centre (80, 45).
    out << "umo-input 1\nseed 11\nscreen 160 90\nmouse 80 45\n";
    for (int f = 0; f < frames; ++f) {
        if (f % 4 == 0 && f > 20) {
            // At frame 24, the first to get here, x = 80 + 16 = 96 and y = 45 + 43 = 88; the casts
            // cut toward zero.
            const int x = 80 + static_cast<int>(30 * std::sin(f / 40.0));
            const int y = 45 + static_cast<int>(50 * std::sin(f / 23.0));
            out << "mouse " << x << " " << y << "\n";
        }
        // Frame 30, the first with Shift, reads "frame 9510 W Shift".
        out << "frame " << 9000 + 17 * f << (f >= 5 ? " W" : "") << (f >= 30 ? " Shift" : "")
            << "\n";
    }
    // The stream closes on return, so the record is complete before replay reads it.
    return path;
}

struct Walk {
    std::vector<uint64_t> hashes;  // of every frame's pixels
    size_t left_out = 0;           // objects, over all frames
    size_t moved_frames = 0;       // with objects drawn out of index order
    std::array<double, 3> end{};
};

// Keeps 8 bytes in place of a frame's pixels, which take 43 200 bytes at 160 x 90. The product
// wraps modulo 2^64, as unsigned arithmetic defines.
uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

Walk replay(const std::string& record, int frames, bool culling, bool plain = false) {
    const InputRecord input = read_input_record(record);
    LevelRun run(demo_game_dir(), input.width, input.height, input);
    // Both switches are set before the first frame, so they hold for the whole walk.
    run.form().orender()->view_culling = culling;
    run.form().orender()->plain_order = plain;
    Walk w;
    // The pixels are read before the swap because the back buffer's contents are undefined after
    // it.
    run.platform().before_swap = [&] {
        w.hashes.push_back(fnv1a(read_back_buffer_rgb(input.width, input.height)));
        w.left_out += run.form().orender()->left_out();
        if (run.form().orender()->moved() > 0) ++w.moved_frames;
    };
    // A run that ends early leaves fewer hashes than frames, which the tests' size checks catch.
    for (int f = 0; f < frames && run.run_frame(); ++f) {
        run.run_pending_calls();
        // Waiting each frame keeps the pictures from depending on how far the texture thread has
        // got, which could differ between two runs.
        run.wait_for_texture_thread();
    }
    const TObjekt& p = run.player();
    w.end = {p.pos[0], p.pos[1], p.pos[2]};
    return w;
}

}  // namespace

TEST(CulledWalk, EveryFrameOfARecordedWalkIsTheSameWithAndWithoutCulling) {
    constexpr int frames = 420;
    const std::string record = write_walk(frames);
    const Walk all = replay(record, frames, false);
    const Walk culled = replay(record, frames, true);
    ASSERT_EQ(all.hashes.size(), static_cast<size_t>(frames));
    ASSERT_EQ(culled.hashes.size(), all.hashes.size());
    for (size_t f = 0; f < all.hashes.size(); ++f) {
        EXPECT_EQ(all.hashes[f], culled.hashes[f]) << "frame " << f;
    }
    EXPECT_EQ(all.end, culled.end);
    // The walk left the courtyard, and culling left out objects on the way.
    EXPECT_LT(all.end[0], 0) << all.end[0] << " " << all.end[2];
    EXPECT_EQ(all.left_out, 0u);
    // More than 21 000 in all, so on average over 50 objects left out per frame.
    EXPECT_GT(culled.left_out, static_cast<size_t>(frames) * 50);
}

// Every room, looked round in each (1 710 frames): the plain order against
// opaque objects unblended and drawn in another order.
TEST(OrderedWalk, EveryFrameOfAWalkThroughEveryRoomIsTheSameInThePlainOrder) {
    const std::string record = scratch_dir() + "/rooms-walk.rec";
    {
        // The inner block closes the stream before the record is read back for its frame count.
        std::ofstream out(record);
        out << demo::demo_walk_record(320, 180);
    }
    const int frames = static_cast<int>(read_input_record(record).frames());
    // Culling is on in both runs, so they differ in nothing but the order.
    const Walk plain = replay(record, frames, true, true);
    const Walk passes = replay(record, frames, true);
    ASSERT_EQ(plain.hashes.size(), static_cast<size_t>(frames));
    ASSERT_EQ(passes.hashes.size(), plain.hashes.size());
    size_t differ = 0;
    for (size_t f = 0; f < plain.hashes.size(); ++f) {
        // The first ten differing frames are named and the rest just counted, so a broken order
        // does not flood the log.
        if (plain.hashes[f] != passes.hashes[f] && ++differ <= 10) ADD_FAILURE() << "frame " << f;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(plain.end, passes.end);
    // The walk reached the chamber, and most frames on the way drew objects
    // out of index order.
    EXPECT_LT(plain.end[0], -60) << plain.end[0] << " " << plain.end[2];
    EXPECT_EQ(plain.moved_frames, 0u);
    EXPECT_GT(passes.moved_frames, static_cast<size_t>(frames) / 2);
}

}  // namespace umo
