// The order of a frame's steps where one step's result is what the next one
// sees, and what start-up hands on: each test here tells the right order from
// a swapped one on the demo level.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/form2.h"
#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"
#include "game/vrask.h"
#include "game/zombie_states.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/fixed_files.h"
#include "scene/start_now.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo {
namespace {

struct DemoDir {
    DemoDir() : dir("umo-app-frame-steps"), path(dir.path().string()) {
        demo::write_demo_level(path);
        write_demo_actors(path);
    }
    test::TempDir dir;
    std::string path;
};

const std::string& demo_dir() {
    static const DemoDir demo;
    return demo.path;
}

class FrameStepsFeedEachOther : public ::testing::Test {
  protected:
    void SetUp() override {
        form.FormCreate();
        ASSERT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
        world().skripte.at(1)->code.clear();
        platform.run_frames(30);  // everything on the ground
    }
    World& world() { return form.world(); }
    TObjekt& player() { return *world().objekte[0]; }
    TObjekt& zombie() { return *world().objekte.at(static_cast<size_t>(form.vrask()->ob_l2)); }

    // The first zombie, standing where the player stands, in the middle of a
    // strike that is due this frame.
    void strike_due() {
        TObjekt& z = zombie();
        z.pos[0] = player().pos[0] + 0.3;
        z.pos[2] = player().pos[2];
        z.altx = z.pos[0];
        z.alty = z.pos[2];
        z.stage = zombie::attacking;
        z.startframe = static_cast<int32_t>(platform.ticks() - 100000);
    }

    // Tall enough for the HUD's life counter.
    test::GlTestContext gl{200, 150};
    FakePlatform platform{200, 150};
    TForm2 form{platform, demo_dir()};
};

// A blow that takes life below 0 is set back to 0 in the same frame: the
// enemies act before the life check.
TEST_F(FrameStepsFeedEachOther, ABlowBelowZeroLifeIsSetBackToZeroInItsFrame) {
    strike_due();
    world().life = 1;
    platform.run_frames(1);
    EXPECT_EQ(world().life, 0);
}

// The frame draws what the game block left: the HUD shows the life a blow of
// this frame took, so drawing again after the frame gives the same pixels.
TEST_F(FrameStepsFeedEachOther, TheFrameDrawsWhatTheGameBlockLeft) {
    strike_due();
    world().life = 50;
    std::vector<uint8_t> swapped;
    platform.on_swap = [&] { swapped = gl.read_pixels(); };
    platform.run_frames(1);
    platform.on_swap = nullptr;
    ASSERT_LT(world().life, 50);
    form.orender()->Draw();
    EXPECT_EQ(gl.read_pixels(), swapped);
}

// Script 1 runs before the animations: a step script 1 gives an object that
// an animation holds is undone by the animation in the same frame.
TEST_F(FrameStepsFeedEachOther, AnimationsOverrideWhatScriptOneMovedInTheSameFrame) {
    int32_t m = -1;
    for (int32_t i = 1; i < world().ob_l && m < 0; ++i) {
        const TObjekt& o = *world().objekte[static_cast<size_t>(i)];
        if (!o.boden && !o.wall) m = i;
    }
    ASSERT_GE(m, 0);
    TObjekt& marker = *world().objekte[static_cast<size_t>(m)];
    marker.name = "held by the test";
    TAnimation& a = world().add_animation();
    a.objekt = marker.name;
    a.art = 1;
    a.keys = {100000, 0};
    a.fade = {0};
    std::array<double, 6> pose{};
    for (size_t k = 0; k < 6; ++k) pose[k] = marker.pos[k] + 0.5;
    a.pos = {pose, pose};
    start_now(a, platform);
    platform.run_frames(1);
    ASSERT_EQ(marker.pos[0], pose[0]);
    world().skripte[1]->code = {{1, 0, 0, 0, 0}, {531, m, 100, 0, 0}};
    platform.run_frames(1);
    EXPECT_EQ(marker.pos[0], pose[0]);
}

// The player falls once a frame whatever its enemy flag, and while life is
// below 0 only with that flag.
TEST_F(FrameStepsFeedEachOther, ThePlayerFallsOnceAFrameAndWhileDeadOnlyWithItsEnemyFlag) {
    const auto fall = [&](int32_t life, bool wall) {
        player().wall = wall;
        world().objekt_flagged(0);
        world().life = life;
        player().jump = 3;
        player().jumpimp = 0;
        std::vector<double> heights;
        for (int i = 0; i < 6; ++i) {
            platform.run_frames(1);
            heights.push_back(player().jump);
        }
        world().life = 100;
        player().wall = false;
        world().objekt_flagged(0);
        platform.run_frames(60);
        return heights;
    };
    const std::vector<double> alive = fall(100, false);
    ASSERT_LT(alive.back(), 3);
    EXPECT_EQ(fall(100, true), alive);
    EXPECT_EQ(fall(-1, true), alive);
    EXPECT_EQ(fall(-1, false), std::vector<double>(6, 3.0));
}

// The digit font goes to font_tex, the text font to font2_tex: each texture
// has its own file's size.
TEST_F(FrameStepsFeedEachOther, EachFontGoesToItsOwnTexture) {
    const auto file_size = [](const FixedFile& f) {
        std::ifstream in(demo_dir() + "/data/" + f.folder + "/" + f.file, std::ios::binary);
        std::array<unsigned char, 18> header{};
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        return std::array<int, 2>{header[12] | header[13] << 8, header[14] | header[15] << 8};
    };
    const auto texture_size = [](uint32_t name) {
        glBindTexture(GL_TEXTURE_2D, name);
        std::array<int, 2> s{};
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &s[0]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &s[1]);
        return s;
    };
    const auto digits = file_size(fixed_files::kDigitFont);
    const auto text = file_size(fixed_files::kTextFont);
    ASSERT_NE(digits, text) << "the two fonts must differ in size for this test";
    EXPECT_EQ(texture_size(form.orender()->font_tex), digits);
    EXPECT_EQ(texture_size(form.orender()->font2_tex), text);
}

// Start-up hands the level's highest sector to the streaming: on the ground
// of that sector the player gets its textures.
TEST_F(FrameStepsFeedEachOther, TheHighestSectorIsStreamedWhereThePlayerStands) {
    World& w = world();
    TObjekt* floor = nullptr;
    int32_t highest = 0;
    for (int32_t i = 1; i < w.ob_l; ++i)
        highest = std::max(highest, w.objekte[static_cast<size_t>(i)]->sector);
    for (int32_t i = 1; i < w.ob_l && !floor; ++i) {
        TObjekt& o = *w.objekte[static_cast<size_t>(i)];
        if (o.boden && o.sector == highest && !o.punkte.empty()) floor = &o;
    }
    ASSERT_GT(highest, 2);
    ASSERT_NE(floor, nullptr);
    TTexture* set = w.texture_at(floor->texture);
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->active);
    // Onto the middle of its first face, from high enough to be let down on it.
    const Face& f = floor->flache.at(0);
    double x = 0, z = 0;
    for (const Corner& c : f) {
        x += floor->punkte.at(static_cast<size_t>(c.point - 1)).x / 3;
        z += floor->punkte.at(static_cast<size_t>(c.point - 1)).z / 3;
    }
    player().pos[0] = player().altx = floor->pos[0] + x;
    player().pos[2] = player().alty = floor->pos[2] + z;
    player().jump = 100;
    for (int i = 0; i < 3000 && !set->active; ++i) {
        platform.run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(w.current_sector, highest);
    EXPECT_TRUE(set->active);
}

}  // namespace
}  // namespace umo
