#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/audio_device.h"
#include "demo_dir.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/world.h"
#include "script/compiler.h"

namespace umo::test {
namespace {

// The demo's frame script run on its own level: where a player standing
// near the bell or the altar gets the hint, and where the key then works.
class DemoEvents : public ::testing::Test {
  protected:
    DemoEvents() {
        GameFile g = read_game_file(demo_file("game.umg"), world.random);
        world.objekte = std::move(g.objekte);
        world.animationen = std::move(g.animationen);
        world.skripte = std::move(g.skripte);
    }

    TAnimation& animation(const std::string& name) {
        for (auto& a : world.animationen) {
            if (a->name == name) return *a;
        }
        throw std::runtime_error("no animation " + name);
    }

    struct Spot {
        const char* where;
        realo eye;
        bool reached;
    };

    // With the eye at each spot: the hint shows there without the key, and
    // the key starts the event there, exactly where it is reached.
    void expect_event(Key key, const std::string& hint, const std::string& event,
                      std::initializer_list<Spot> spots) {
        for (const Spot& s : spots) {
            world.objekte[0]->setpos(s.eye.x, s.eye.y, s.eye.z);
            orender.toptext.clear();
            animation(event).active = false;
            compiler.run(1);
            EXPECT_EQ(orender.toptext.find(hint) != std::string::npos, s.reached) << s.where;
            EXPECT_FALSE(animation(event).active) << s.where << ": started without the key";
            platform.press(key);
            compiler.run(1);
            platform.release(key);
            EXPECT_EQ(animation(event).active, s.reached) << s.where;
        }
    }

    FakePlatform platform;
    World world;
    std::unique_ptr<AudioDevice> audio = silent_audio(platform);
    TORender orender{world, platform};
    TCompiler compiler{world, platform, orender, *audio, demo_dir().string()};
};

// The bell hangs at (1.5, 2.85, 5.5), 1.85 above the eye of a player in the
// courtyard.
TEST_F(DemoEvents, TheBellRingsForAPlayerInFrontOfIt) {
    expect_event(Key::B, "Press B", "Glocke.Laeuten",
                 {{"in front, 3 away", {1.5, 1, 2.5}, true},
                  {"beside, 3 away", {4.5, 1, 5.5}, true},
                  {"under it", {1.5, 1, 5.0}, true},
                  {"in front, 4 away", {1.5, 1, 1.5}, false},
                  {"by the sign", {17, 1, -1}, false}});
}

// The altar stands on the upper of two steps of 0.3 (x -66.5 .. -62.4,
// the lower one out to -61); its base is at (-64.7, 0.6, 0).
TEST_F(DemoEvents, TheCrystalWakesForAPlayerAtTheDais) {
    expect_event(Key::C, "Press C", "Kristall.Erwachen",
                 {{"on the upper step at the altar", {-63.5, 1.6, 0}, true},
                  {"on the upper step's edge", {-62.5, 1.6, 0}, true},
                  {"on the lower step", {-61.5, 1.3, 0}, true},
                  {"at the foot of the dais", {-60.9, 1.0, 0}, true},
                  {"in the middle of the chamber", {-59.5, 1.0, 0}, false}});
}

}  // namespace
}  // namespace umo::test
