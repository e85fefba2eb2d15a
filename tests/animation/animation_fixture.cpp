/*
 * Fills the test world with named records and drives playback from the fake clock.
 */
#include "animation_fixture.h"

#include <memory>

namespace umo::test {

TAnimation& AnimationTest::add_animation(const std::string& target, int32_t art,
                                         std::vector<int32_t> keys) {
    TAnimation& a = world.add_animation();
    a.objekt = target;
    a.art = art;
    a.pos.assign(keys.size(), Pose{});
    a.fade.assign(keys.size(), 0);
    // Moved last, because the two lists above take their length from keys.
    a.keys = std::move(keys);
    return a;
}

TObjekt& AnimationTest::add_object(const std::string& name) {
    TObjekt& o = world.add_objekt();
    o.name = name;
    return o;
}

TLicht& AnimationTest::add_light(const std::string& name) {
    world.lichter.push_back(std::make_unique<TLicht>());
    world.lichter.back()->name = name;
    return *world.lichter.back();
}

void AnimationTest::play_at(const TAnimation& a, int32_t ms) {
    // Added as unsigned, so a start near the top of the 32-bit clock wraps instead of overflowing.
    platform.set_ticks(static_cast<uint32_t>(a.startframe) + static_cast<uint32_t>(ms));
    animationaction.action();
}

}  // namespace umo::test
