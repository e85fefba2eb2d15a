#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo::test {

using Pose = std::array<double, 6>;

// A world with a fake clock and the playback on top.
class AnimationTest : public ::testing::Test {
  protected:
    // An animation of target with the given key times (descending) and one
    // transform key each, all zero; fade linear.
    TAnimation& add_animation(const std::string& target, int32_t art, std::vector<int32_t> keys);
    TObjekt& add_object(const std::string& name);
    TLicht& add_light(const std::string& name);
    // Starts a pass now.
    void start(TAnimation& a) { start_now(a, platform); }
    // Moves the clock to ms after a's start and plays one frame.
    void play_at(const TAnimation& a, int32_t ms);

    FakePlatform platform;
    World world;
    TAnimationAction animationaction{world, platform};
};

}  // namespace umo::test
