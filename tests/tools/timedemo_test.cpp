#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "app/form2.h"
#include "app/mouse_look.h"
#include "platform/fake_platform.h"
#include "platform/recording_platform.h"
#include "support/gl_test_context.h"
#include "tools/level_tools.h"

namespace umo {

namespace {

using json = nlohmann::ordered_json;
using test::demo_game_dir;
using test::run_tool;
using test::scratch_dir;

const char* const kSteps[] = {"streaming", "keys", "scripts", "animation",
                              "physics",   "game", "draw",    "swap"};

json timedemo_json(const ToolArgs& extra) {
    ToolArgs args = {"timedemo", demo_game_dir(), "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const test::ToolRun r = run_tool(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(r.out);
}

std::array<double, 3> player_of(const json& j) {
    return {j["player"][0].get<double>(), j["player"][1].get<double>(),
            j["player"][2].get<double>()};
}

// Plays the demo on the fake platform (keys held, a clock that steps unevenly,
// the mouse moved) with its input recorded; returns where the player ends.
std::array<double, 3> recorded_walk(const std::string& record, float& yaw_after,
                                    const RuntimeOptions& options = {}) {
    test::GlTestContext gl(200, 150);
    FakePlatform fake(200, 150);
    fake.set_ticks(0xFFFFFF00u);  // the 32-bit clock wraps during the run
    RecordingPlatform recorder(fake, record, 424242, options.input);
    TForm2 form(recorder, demo_game_dir(), options);
    form.world().random = Random(recorder.seed());
    form.FormCreate();
    EXPECT_TRUE(fake.message_boxes.empty());
    // The first move at the centre turns the view to yaw 270, looking along
    // -x, as on every screen.
    fake.move_mouse(100, 75);
    const uint32_t steps[] = {15, 18, 16, 17};
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 10) fake.press(Key::W);
        if (frame == 40) fake.press(Key::Shift);
        // Turning right by 35 degrees, the cursor wobbling up and down.
        if (frame >= 50 && frame < 80) fake.move_mouse(1 + 7 * (frame - 49), 75 - frame % 3);
        if (frame == 90) fake.press(Key::D);
        if (frame == 120) fake.release(Key::W);
        if (frame == 135) fake.release(Key::D);
        fake.advance(steps[frame % 4]);
        fake.run_frames(1);
    }
    yaw_after = form.mouse_look()->yaw;
    const TObjekt& player = *form.world().objekte[0];
    return {player.pos[0], player.pos[1], player.pos[2]};
}

}  // namespace

TEST(Timedemo, JsonHoldsEveryFigureAndTheStillPlayerStaysAtTheStart) {
    const json j = timedemo_json({"--frames", "40", "--size", "160x120"});
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"frames", "seconds", "fps", "frame_ms", "steps",
                                              "player", "life", "ammo", "magazine", "renderer"}));
    EXPECT_EQ(j["frames"], 40);
    const double seconds = j["seconds"];
    EXPECT_GT(seconds, 0);
    EXPECT_NEAR(j["fps"].get<double>(), 40 / seconds, 1e-6 * 40 / seconds);
    const double lo = j["frame_ms"]["min"], mean = j["frame_ms"]["mean"], hi = j["frame_ms"]["max"];
    EXPECT_GT(lo, 0);
    EXPECT_LE(lo, mean);
    EXPECT_LE(mean, hi);
    EXPECT_LE(mean * 40, seconds * 1000 + 1e-6);

    ASSERT_EQ(j["steps"].size(), 8u);
    double steps = 0;
    for (const char* name : kSteps) {
        ASSERT_TRUE(j["steps"].contains(name)) << name;
        EXPECT_GE(j["steps"][name].get<double>(), 0) << name;
        steps += j["steps"][name].get<double>();
    }
    // Drawing a frame costs something; the steps are parts of the frame.
    EXPECT_GT(j["steps"]["draw"].get<double>(), 0);
    EXPECT_LE(steps, mean);

    // Nobody at the controls: the player stands at the level's start, the
    // eye 1 above the ground.
    const std::array<double, 3> p = player_of(j);
    EXPECT_EQ(p[0], 19);
    EXPECT_NEAR(p[1], 1, 1e-9);
    EXPECT_EQ(p[2], 0);
    // And has all its life and cartridges.
    EXPECT_EQ(j["life"], 100);
    EXPECT_EQ(j["ammo"], 60);
    EXPECT_EQ(j["magazine"], 12);
    EXPECT_FALSE(j["renderer"]["name"].get<std::string>().empty());
    EXPECT_GE(j["renderer"]["threads"].get<int>(), 0);
}

TEST(Timedemo, TextNamesEachFigure) {
    const test::ToolRun r =
        run_tool({"timedemo", demo_game_dir(), "--frames", "3", "--size", "96x64"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("frames    3\n", 0), 0u) << r.out;
    for (const char* word :
         {"\nseconds ", "\nfps ", "\nframe ms  min ", " mean ", " max ",
          "\nplayer    19.000 1.000 0.000  life 100  ammo 60  magazine 12\n", "\nrenderer  "}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word << " in\n" << r.out;
    }
    for (const char* name : kSteps) {
        EXPECT_NE(r.out.find(std::string(" ") + name + " "), std::string::npos) << name;
    }
}

TEST(Timedemo, AReplayReachesThePlaceOfTheRecordedRun) {
    const std::string record = scratch_dir() + "/walk.rec";
    float yaw = 0;
    const std::array<double, 3> walked = recorded_walk(record, yaw);
    // The run went somewhere, and turned on the way.
    EXPECT_GT(std::hypot(walked[0] - 19, walked[2] - 0), 2.0);
    EXPECT_GT(std::abs(yaw - 110.0f), 20.0f);

    // The record's size and length are the replay's.
    const json j = timedemo_json({"--input", record});
    EXPECT_EQ(j["frames"], 150);
    EXPECT_EQ(player_of(j), walked);
}

// A run with its own mouse scale and inverted look replays to its place
// from the record alone; without the header's word on them it goes astray.
TEST(Timedemo, AReplayTurnsWithTheRecordedMouseOptions) {
    const std::string record = scratch_dir() + "/scaled.rec";
    RuntimeOptions options;
    options.input.mouse_scale = 2.5;
    options.input.invert_y = true;
    float yaw = 0;
    const std::array<double, 3> walked = recorded_walk(record, yaw, options);
    EXPECT_EQ(player_of(timedemo_json({"--input", record})), walked);

    std::ifstream in(record);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find("mouse-scale 2.5\n");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, std::string("mouse-scale 2.5\n").size());
    const std::string unscaled = scratch_dir() + "/unscaled.rec";
    std::ofstream(unscaled) << text;
    EXPECT_NE(player_of(timedemo_json({"--input", unscaled})), walked);
}

TEST(Timedemo, AWrittenRecordWalksUntilEscapeClosesTheWindow) {
    const std::string record = scratch_dir() + "/escape.rec";
    std::ofstream out(record);
    // The first move at the centre turns the view to yaw 270 and pitch 0,
    // looking along -x, as on every screen.
    out << "umo-input 1\n# a hand-written record\nseed 7\nscreen 120 90\nmouse 60 45\n";
    for (int frame = 0; frame < 60; ++frame) {
        out << "frame " << 5000 + 17 * frame << (frame < 40 ? " W" : "")
            << (frame == 50 ? " Escape" : "") << "\n";
    }
    out.close();
    const json j = timedemo_json({"--input", record, "--frames", "200"});
    // Escape in the 51st frame ends the run after that frame.
    EXPECT_EQ(j["frames"], 51);
    const std::array<double, 3> p = player_of(j);
    EXPECT_LT(p[0], 19 - 1.0);
    EXPECT_EQ(p[2], 0);
}

// The figures beside the position are the game's state at the end: a
// record that holds the trigger down has fired cartridges from the magazine.
TEST(Timedemo, LifeAmmunitionAndMagazineAreTheGamesAtTheEnd) {
    const std::string record = scratch_dir() + "/fire.rec";
    std::ofstream out(record);
    out << "umo-input 1\nseed 3\nscreen 120 90\nmouse 960 540\n";
    for (int frame = 0; frame < 90; ++frame) {
        out << "frame " << 8000 + 17 * frame << (frame < 80 ? " MouseLeft" : "") << "\n";
    }
    out.close();
    const json j = timedemo_json({"--input", record});
    EXPECT_EQ(j["life"], 100);
    EXPECT_EQ(j["ammo"], 60);
    const int magazine = j["magazine"];
    EXPECT_LT(magazine, 12);
    EXPECT_EQ(magazine % 2, 0);
}

// The drawing threads are those the software rasterizer runs, as
// LP_NUM_THREADS chose them.
TEST(Timedemo, TheRendererAndItsThreadsAreNamed) {
    setenv("LP_NUM_THREADS", "2", 1);
    const json j = timedemo_json({"--frames", "2", "--size", "64x48"});
    unsetenv("LP_NUM_THREADS");
    const std::string name = j["renderer"]["name"];
    if (name.rfind("llvmpipe", 0) != 0) GTEST_SKIP() << "not the software rasterizer: " << name;
    EXPECT_EQ(j["renderer"]["threads"], 2);
}

}  // namespace umo
