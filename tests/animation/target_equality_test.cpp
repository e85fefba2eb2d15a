// Animation targets found through the name index against the plain loops
// that compare every object's and light's name, side by side on random
// scenes for many frames: objects appended, records renamed (announced, and
// away from a name unannounced), target names changed as the zombies' step
// does, animations started and stopped, lights appended.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "scene/world.h"

namespace umo::test {
namespace {

// The subtraction is done unsigned and then read as signed, so a span stays right when the tick
// counter wraps: later 5 and earlier -3 (0xFFFFFFFD) give 8.
int32_t ticks_between(uint32_t later, int32_t earlier) {
    return static_cast<int32_t>(later - static_cast<uint32_t>(earlier));
}

// The playback's pass bookkeeping, as the plain loops ran it.
bool plain_advance(TAnimation& a, uint32_t now) {
    // keys is ordered latest time first, so keys[0] is the length of a pass. A stopped or keyless
    // animation returns false and its fields are left alone.
    if (!a.active || a.keys.empty()) return false;
    const int32_t length = a.keys[0];
    a.frame = ticks_between(now, a.startframe);
    if (a.frame >= length) {
        // The direction flips before the restart is decided, so the code below already sees the
        // direction of the coming pass.
        if (a.pingpong) a.ispingpong = !a.ispingpong;
        if (a.always) {
            // Restarting moves the window but leaves frame at the overrun value. With length 100,
            // startframe 1000 and now 1130, frame stays 130 and the window becomes 1130 to 1230.
            a.startframe = static_cast<int32_t>(now);
            a.endframe = static_cast<int32_t>(now + static_cast<uint32_t>(length));
        } else {
            a.active = false;
            // A run that ends on the way back rests at the last key, the earliest time; any other
            // run rests at the full length. The function still returns true here, so this final
            // pose is applied once before later calls skip the animation.
            a.frame = a.pingpong && !a.ispingpong ? a.keys.back() : length;
        }
    }
    // On the way back the frame counts down from endframe. In the example above, a restart that
    // has just turned round gives 1230 - 1131 = 99.
    if (a.ispingpong && a.active)
        a.frame = ticks_between(static_cast<uint32_t>(a.endframe), static_cast<int32_t>(now + 1));
    return true;
}

// Each animation advances once, however many records share its target name, and is applied before
// the next one advances. Where two animations share a target, the later in the list therefore has
// the last word.
void plain_action(World& w, uint32_t now) {
    for (const auto& animation : w.animationen) {
        TAnimation& a = *animation;
        AnimationSegment s;
        if (!plain_advance(a, now) || !find_segment(a, a.frame, s)) continue;
        for (const auto& o : w.objekte) {
            if (o->name != a.objekt) continue;
            if (a.art == 1) apply_transform(a, s, *o);
            if (a.art == 2) apply_mesh(a, s, *o);
        }
        // Lights take the animation whatever its art is, while objects react only to 1 and 2.
        for (const auto& l : w.lichter) {
            if (l->name == a.objekt) apply_light(a, s, *l);
        }
    }
}

// Plays one game animation by its index. Only meshes are changed: art is not consulted and lights
// are not visited. The index must be valid, as it is used without a check.
void plain_vrask_action(World& w, int32_t x, uint32_t now) {
    TAnimation& a = *w.game_animationen[static_cast<size_t>(x)];
    AnimationSegment s;
    if (!plain_advance(a, now) || !find_segment(a, a.frame, s)) return;
    for (const auto& o : w.objekte) {
        if (o->name == a.objekt) apply_mesh(a, s, *o);
    }
}

// Names that several records share; no animation names "renamed_...".
const char* const kNames[] = {"door", "lamp", "Zombie_0", "Zombie_1", "crate", ""};
// Every keyframe made by fill() carries this many points and no object gets more, so a keyframe
// has a value for each point of the object it lands on.
constexpr int kPoints = 6;

// Both scenes draw from generators with the same seed in the same order.
class RandomScene {
  public:
    explicit RandomScene(uint64_t seed) : rng_(seed) {}

    void build(World& w, uint32_t now) {
        const int objects = pick(20, 60);
        for (int i = 0; i < objects; ++i) add_object(w);
        const int lights = pick(2, 8);
        for (int i = 0; i < lights; ++i) add_light(w);
        const int animations = pick(6, 16);
        // art 3 is drawn on purpose too: it matches neither object branch in plain_action, so such
        // an animation can only reach lights.
        for (int i = 0; i < animations; ++i) fill(w.add_animation(), pick(1, 3), now);
        for (int i = 0; i < 3; ++i) {
            w.game_animationen.push_back(std::make_unique<TAnimation>(w.random));
            fill(*w.game_animationen.back(), 2, now);
        }
    }

    // What the game module, scripts and the zombies' step do between frames.
    // True when a rename onto a name must be announced.
    bool change(World& w, uint32_t now) {
        // The flag matters to the indexed side alone; the plain loops read the names afresh each
        // time. Both scenes must still make the call, so that their generators stay in step.
        bool announce = false;
        if (chance(0.05)) add_object(w);
        if (chance(0.03)) add_light(w);
        if (chance(0.08)) {
            pick_object(w).name = name();
            announce = true;
        }
        // Leaves announce unset: the new name is no animation's target, so the index can only hold
        // an entry that has gone stale, not lack one.
        if (chance(0.08)) pick_object(w).name = "renamed_" + std::to_string(pick(0, 1000));
        if (chance(0.04)) {
            w.lichter[static_cast<size_t>(pick(0, int(w.lichter.size()) - 1))]->name = name();
            announce = true;
        }
        if (chance(0.1)) {
            TAnimation& a = pick_animation(w);
            a.start(now, now);
            a.always = chance(0.5);
        }
        if (chance(0.05)) pick_animation(w).active = false;
        // A new target name is not announced either, so the index has to be asked with the current
        // objekt on each pass.
        if (chance(0.05)) pick_animation(w).objekt = name();
        return announce;
    }

    // One zombie's animation step: the shared animation aimed at a name.
    int32_t aim_zombie_animation(World& w, uint32_t now) {
        const auto k = pick(0, static_cast<int>(w.game_animationen.size()) - 1);
        TAnimation& a = *w.game_animationen[static_cast<size_t>(k)];
        a.objekt = name();
        if (chance(0.3)) {
            a.start(now, now);
        } else {
            // Without a restart only startframe moves, up to 900 ticks back. Passes last 50 to
            // 1200 ticks, so this lands in the middle of some and past the end of others; a
            // stopped animation remains stopped.
            a.startframe = static_cast<int32_t>(now) - pick(0, 900);
        }
        return k;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  private:
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    bool chance(double p) { return uniform(0, 1) < p; }
    // The upper bound 5 is the last index of kNames and has to follow the array when names are
    // added or removed.
    std::string name() { return kNames[pick(0, 5)]; }
    TObjekt& pick_object(World& w) {
        return *w.objekte[static_cast<size_t>(pick(0, int(w.objekte.size()) - 1))];
    }
    TAnimation& pick_animation(World& w) {
        return *w.animationen[static_cast<size_t>(pick(0, int(w.animationen.size()) - 1))];
    }
    std::vector<realo> triples(int n) {
        std::vector<realo> out;
        // Braced initialisers are evaluated left to right, so the three draws have a fixed order.
        for (int i = 0; i < n; ++i) out.push_back({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)});
        return out;
    }

    void add_object(World& w) {
        TObjekt& o = w.add_objekt();
        o.name = name();
        // With 20 to 60 objects sharing six names, a target normally has several matches, and
        // these differ in point count.
        const int n = pick(3, kPoints);
        o.punkte = triples(n);
        o.normals = triples(n);
        o.flache = {Face{Corner{1}, Corner{2}, Corner{3}}};
        o.flachnormals = triples(1);
        for (double& v : o.pos) v = uniform(-5, 5);
    }

    void add_light(World& w) {
        w.lichter.push_back(std::make_unique<TLicht>());
        w.lichter.back()->name = name();
    }

    void fill(TAnimation& a, int32_t art, uint32_t now) {
        // About one animation in ten aims at "nobody", a name no record carries, to cover the
        // lookup that finds nothing.
        a.objekt = chance(0.9) ? name() : "nobody";
        a.art = art;
        a.always = chance(0.6);
        a.pingpong = chance(0.3);
        const int keys = pick(2, 4);
        int32_t t = 0;
        std::vector<int32_t> times;
        for (int k = 0; k < keys; ++k) {
            // Inserting at the front gives the descending order plain_advance relies on: steps of
            // 100 and 200 make {300, 100, 0}. The step drawn after the last key goes unused but
            // still consumes a number.
            times.insert(times.begin(), t);
            t += pick(50, 400);
        }
        a.keys = times;
        // One entry per key goes into each of the parallel vectors, so index k means the same
        // keyframe in all of them.
        for (int k = 0; k < keys; ++k) {
            a.fade.push_back(pick(0, 4));
            a.pos.push_back({uniform(-3, 3), uniform(-3, 3), uniform(-3, 3), uniform(0, 360),
                             uniform(0, 360), uniform(0, 360)});
            a.color.push_back(
                {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                 static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255))});
            a.punkte.push_back(triples(kPoints));
            a.normals.push_back(triples(kPoints));
            a.fnormals.push_back(triples(1));
        }
        // Starts lie up to 500 ticks back, so the first frame finds animations at different points
        // of their pass, some already over.
        a.start(now - static_cast<uint32_t>(pick(0, 500)), now);
    }

    std::mt19937_64 rng_;
};

// Indexes both lists by the first one's size, so they must be equally long; build() sees to that
// and no later step adds animations.
void expect_same_animations(const std::vector<std::unique_ptr<TAnimation>>& fast,
                            const std::vector<std::unique_ptr<TAnimation>>& plain) {
    for (size_t i = 0; i < fast.size(); ++i) {
        const TAnimation& a = *fast[i];
        const TAnimation& b = *plain[i];
        ASSERT_TRUE(a.frame == b.frame && a.startframe == b.startframe &&
                    a.endframe == b.endframe && a.active == b.active &&
                    a.ispingpong == b.ispingpong)
            << "animation " << i;
    }
}

void expect_same_scene(const World& fast, const World& plain) {
    ASSERT_EQ(fast.objekte.size(), plain.objekte.size());
    for (size_t i = 0; i < fast.objekte.size(); ++i) {
        const TObjekt& a = *fast.objekte[i];
        const TObjekt& b = *plain.objekte[i];
        // Doubles are compared exactly, without tolerance. That holds only if both sides apply the
        // same animations in the same order, so a changed order shows up as well as a missed
        // target.
        ASSERT_TRUE(a.pos == b.pos && a.punkte == b.punkte && a.normals == b.normals &&
                    a.flachnormals == b.flachnormals)
            << "object " << i << " \"" << a.name << "\"";
    }
    for (size_t i = 0; i < fast.lichter.size(); ++i) {
        ASSERT_TRUE(fast.lichter[i]->pos == plain.lichter[i]->pos &&
                    fast.lichter[i]->color == plain.lichter[i]->color)
            << "light " << i;
    }
    expect_same_animations(fast.animationen, plain.animationen);
    expect_same_animations(fast.game_animationen, plain.game_animationen);
}

TEST(AnimationTargets, AreThoseOfThePlainNameLoopsOnRandomScenes) {
    constexpr int kFrames = 400;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Both worlds read this one clock, which moves only at the top of a frame, so their timing
        // is identical.
        FakePlatform clock;
        clock.set_ticks(90000 + static_cast<uint32_t>(seed) * 37);
        World fast, plain;
        RandomScene fast_scene(seed), plain_scene(seed);
        fast_scene.build(fast, clock.ticks());
        plain_scene.build(plain, clock.ticks());
        TAnimationAction animationaction(fast, clock);
        for (int frame = 0; frame < kFrames; ++frame) {
            clock.advance(static_cast<uint32_t>(fast_scene.pick(5, 40)));
            // The result is dropped; the draw keeps this generator level with the other. The same
            // goes for the zombie count below.
            plain_scene.pick(5, 40);
            if (fast_scene.change(fast, clock.ticks())) animationaction.names_changed();
            plain_scene.change(plain, clock.ticks());
            animationaction.action();
            plain_action(plain, clock.ticks());
            const int zombies = fast_scene.pick(0, 4);
            plain_scene.pick(0, 4);
            for (int z = 0; z < zombies; ++z) {
                // The target is set while the argument is evaluated, right before playback, so one
                // animation may serve several names within a frame.
                animationaction.vrask_action(fast_scene.aim_zombie_animation(fast, clock.ticks()));
                plain_vrask_action(plain, plain_scene.aim_zombie_animation(plain, clock.ticks()),
                                   clock.ticks());
            }
            SCOPED_TRACE("frame " + std::to_string(frame));
            expect_same_scene(fast, plain);
            // A failed ASSERT in the helpers leaves only the helper, so the test has to stop
            // itself here, at the first frame that differs.
            if (HasFatalFailure()) return;
        }
    }
}

// A rename onto a name is announced; without that the index would not know.
// Renaming away from a name and appending are noticed on their own.
TEST(AnimationTargets, FollowRenamesAndAppendedObjects) {
    FakePlatform clock;
    clock.set_ticks(5000);
    World world;
    TAnimationAction animationaction(world, clock);
    TAnimation& a = world.add_animation();
    a.objekt = "door";
    a.keys = {100, 0};
    // pos[4] runs from 0 at time 0 to 30 at time 100, which is 0.3 per tick. The plays below reach
    // ticks 50, 60, 70 and 80, hence 15, 21 and 24 where a target is hit.
    a.pos = {{1, 2, 3, 0, 30, 0}, {0, 0, 0, 0, 0, 0}};
    a.always = true;
    a.start(clock.ticks(), clock.ticks());
    TObjekt& first = world.add_objekt();
    first.name = "door";
    const auto play = [&](int ms) {
        // Cleared before each pass, so an object that is no longer a target reads 0 and not the
        // value of the pass before.
        first.pos = {};
        clock.advance(static_cast<uint32_t>(ms));
        animationaction.action();
    };
    play(50);
    EXPECT_DOUBLE_EQ(first.pos[4], 15);
    first.name = "gate";  // away: noticed
    play(10);
    EXPECT_EQ(first.pos[4], 0);
    TObjekt& second = world.add_objekt();  // appended: noticed
    second.name = "door";
    play(10);
    EXPECT_DOUBLE_EQ(second.pos[4], 21);
    first.name = "door";  // onto a name: announced
    animationaction.names_changed();
    play(10);
    EXPECT_DOUBLE_EQ(first.pos[4], 24);
}

}  // namespace
}  // namespace umo::test
