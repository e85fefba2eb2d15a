#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "game/animation_action.h"
#include "game/ki.h"
#include "game/vrask.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/stepping_clock.h"
#include "support/temp_dir.h"

namespace umo::test {

// Pass lengths (milliseconds) of the fixture's animations.
constexpr int32_t kWeaponAnimLength = 300;       // every weapon animation but the two below
constexpr int32_t kAlwaysLength = 1000;          // G_1, repeating
constexpr int32_t kShotLength = 400;             // G_3
constexpr int32_t kZombieWalkLength = 1000;      // Z_1
constexpr int32_t kZombieDyingLength = 800;      // Z_2, Z_3, Z_4, Z_7, Z_8
constexpr int32_t kZombieStartledLength = 1200;  // Z_5, Z_9
constexpr int32_t kZombieAttackLength = 900;     // Z_6
constexpr int32_t kZombieKickedLength = 1000;    // Z_10, Z_11

// The position and rotation every fixture weapon mesh file holds.
constexpr std::array<double, 6> kMeshFilePos{1.5, 2.5, 3.5, 10, 20, 30};
// Vertices of the zombie mesh in the last key of every zombie animation.
constexpr double kZombiePoseY = 7.0;
// The depth of every point of zombie animation Z_n, its own in each, so that
// a pose shows which animation gave it.
constexpr double zombie_pose_z(int n) {
    return n * 0.001;
}

// The data tree the game module loads, written small: one-triangle meshes,
// two-key animations, 2 x 2 pictures and one-second sounds.
void write_game_data(const std::filesystem::path& dir);

// A fresh directory holding the game data, removed with the object.
class GameDir : public TempDir {
  public:
    GameDir();
};

// Random numbers a test lays out: the next value for each range, 0 when
// nothing is queued. Every range asked for is recorded.
class ScriptedRandom {
  public:
    void queue(int32_t range, std::vector<int32_t> values);
    int32_t next(int32_t range);
    std::vector<int32_t> asked;

  private:
    std::map<int32_t, std::deque<int32_t>> queued_;
};

// A level with the player at the origin looking along -z, a GL context,
// an audio device on the null driver and the game module on top.
class GameTest : public ::testing::Test {
  protected:
    GameTest();
    ~GameTest() override;

    // A spawn marker of the level (before build).
    TObjekt& add_marker(double x, double z, double heading);
    // A marker that puts its zombie at distance dist from the player, at the
    // given bearing (seen from the zombie), facing heading.
    TObjekt& add_marker_at_bearing(double bearing, double dist, double heading);
    void build();

    TObjekt& player() { return *world.objekte[0]; }
    TObjekt& zombie(int32_t n) { return *world.objekte[static_cast<size_t>(vrask->ob_l2 + n)]; }
    static void place_at_bearing(const TObjekt& from, TObjekt& o, double bearing, double dist);

    // The game module's steps of one frame, in the frame loop's order.
    void frame();
    void frames(int n, uint32_t ms_each);

    bool playing(TVrask::Wav w) const;
    void silence();

    GlTestContext gl;
    GameDir dir;
    SteppingClock platform;
    ScriptedRandom rng;
    std::unique_ptr<AudioDevice> audio;
    World world;
    TORender orender{world, platform};
    TAnimationAction animationaction{world, platform};
    std::unique_ptr<TVrask> vrask;
    std::unique_ptr<TKI> ki;
};

}  // namespace umo::test
