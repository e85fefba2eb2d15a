/*
 * Checks the weapon's animation and mesh files against the assembled part table. The animation
 * tests compare key poses, lengths and flags; the assembly tests carry mesh points into eye space
 * and look at distances between parts or at screen positions. Bare part numbers are rows of the
 * assembly's table, so reordering that table means renumbering them here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actors_fixture.h"
#include "demo/vec.h"
#include "weapon_assembly.h"

namespace umo::test {
namespace {

using demo::operator-;

// Each weapon animation's target part (index in the assembly).
constexpr int kTargets[12] = {10, 11, 12, 5, 0, 13, 8, 14, 11, 15, 13, 11};

TEST(DemoWeaponAnimations, StartAndEndAtTheTargetsRestPose) {
    const auto parts = assembled_weapon();
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("G_" + std::to_string(n));
        const TAnimation a = load_animation("data/Animationen/G_" + std::to_string(n) + ".anim");
        EXPECT_EQ(a.art, 1);
        ASSERT_EQ(a.pos.size(), a.keys.size());
        // n counts from 1 and kTargets from 0: G_5 reads kTargets[4], which is 0, so its first and
        // last poses must equal part 0's exactly, with no tolerance.
        const auto& rest = parts[size_t(kTargets[n - 1])].pos;
        EXPECT_EQ(a.pos.back(), rest);   // at 0 ms
        EXPECT_EQ(a.pos.front(), rest);  // at the end
    }
}

TEST(DemoWeaponAnimations, LengthsSuitWhatStartsThem) {
    struct Case {
        int n;
        int min_ms, max_ms;
    };
    const Case cases[] = {
        {3, 400, 600},    // the shot; the drums turn from 250 to 350 ms into it
        {4, 1300, 1700},  // reload: grip, barrel, base, both hands together
        {5, 1300, 1700}, {6, 1300, 1700}, {7, 1300, 1700},
        {8, 1300, 1700}, {10, 400, 1000},  // the kick's leg; E is refused while it runs
        {11, 400, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // Keys run from the last time down to 0, so the first one is the length in ms.
        const int length =
            load_animation("data/Animationen/G_" + std::to_string(c.n) + ".anim").keys[0];
        EXPECT_GE(length, c.min_ms);
        EXPECT_LE(length, c.max_ms);
    }
    // These two move the grip and a hand that holds it, so even 1 ms of difference fails.
    EXPECT_EQ(load_animation("data/Animationen/G_4.anim").keys[0],
              load_animation("data/Animationen/G_8.anim").keys[0]);
}

TEST(DemoWeaponAnimations, IdleRepeatsAndWalkingGoesBackAndForth) {
    EXPECT_TRUE(load_animation("data/Animationen/G_1.anim").always);
    EXPECT_TRUE(load_animation("data/Animationen/G_2.anim").pingpong);
    EXPECT_FALSE(load_animation("data/Animationen/G_3.anim").always);
}

double nearest(const std::vector<realo>& set, realo p) {
    // An empty set leaves the maximum, which fails the callers' upper limits.
    double best = std::numeric_limits<double>::max();
    for (const auto& q : set) best = std::min(best, demo::length(q - p));
    return best;
}

TEST(DemoWeaponAssembly, BarrelAndDrumsSitInTheLowerRightOfTheView) {
    const auto parts = assembled_weapon();
    for (int k : {0, 2, 3, 4}) {
        SCOPED_TRACE(k);
        for (const auto& p : eye_points(parts, k)) {
            const ScreenPoint s = on_screen(p);
            EXPECT_TRUE(s.in_front);
            EXPECT_GT(s.x, 0.05);
            EXPECT_LT(s.x, 1.0);
            // y has no lower limit: the parts may run off the bottom edge, but not off the right
            // one.
            EXPECT_LT(s.y, 0.0);
        }
    }
}

TEST(DemoWeaponAssembly, TheTwoCopiesOfTheBarrelFallOnEachOther) {
    const auto parts = assembled_weapon();
    const auto first = eye_points(parts, 0), second = eye_points(parts, 1);
    // Matches by distance, not by index, and one way only: each point of part 1 needs a partner in
    // part 0.
    for (const auto& p : second) EXPECT_LT(nearest(first, p), 1e-6);
}

TEST(DemoWeaponAssembly, DrumsTurnAboutAnAxisAlongTheBarrel) {
    // The drum spin adds to the drum's rotation about x, which turns it
    // about its parent's x axis: the barrel's axis must run that way, and
    // the drum must look the same a chamber further on.
    const auto parts = assembled_weapon();
    const TObjekt& barrel = *parts[0].mesh;
    double lo = 1e9, hi = -1e9;
    for (const auto& p : barrel.punkte) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    EXPECT_GT(hi - lo, 0.1);
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        auto turned = parts;
        // Index 3 is the rotation about x in degrees, and 60 is one of six equal steps in 360. A
        // point off the axis lands where a different one was, hence nearest() below.
        turned[size_t(k)].pos[3] += 60;
        const auto rest = eye_points(parts, k);
        for (const auto& p : eye_points(turned, k)) EXPECT_LT(nearest(rest, p), 1e-6);
    }
}

double closest_between(const std::vector<realo>& a, const std::vector<realo>& b) {
    double best = std::numeric_limits<double>::max();
    // Only points are measured, so faces touching between their corners still count by the
    // corners' distance.
    for (const auto& p : a) best = std::min(best, nearest(b, p));
    return best;
}

TEST(DemoWeaponAssembly, BothHandsHoldTheGripAndShowInTheView) {
    const auto parts = assembled_weapon();
    const auto grip = eye_points(parts, 5);
    for (int hand : {8, 14}) {
        SCOPED_TRACE(hand);
        const auto points = eye_points(parts, hand);
        EXPECT_LT(closest_between(points, grip), 0.02);
        int shown = 0;
        for (const auto& p : points) {
            const ScreenPoint s = on_screen(p);
            // in_front is tested too, because a point behind the eye can also project into -1 ..
            // 1.
            shown += s.in_front && std::fabs(s.x) < 1 && std::fabs(s.y) < 1;
        }
        EXPECT_GT(shown, 10);
    }
}

int leg_points_in_view(const std::vector<AssembledPart>& parts) {
    int shown = 0;
    for (const auto& p : eye_points(parts, 15)) {
        const ScreenPoint s = on_screen(p);
        shown += s.in_front && std::fabs(s.x) < 1 && std::fabs(s.y) < 1;
    }
    return shown;
}

TEST(DemoWeaponAssembly, TheLegStaysOutOfViewUntilTheKickSwingsItIn) {
    auto parts = assembled_weapon();
    EXPECT_EQ(leg_points_in_view(parts), 0);
    const TAnimation kick = load_animation("data/Animationen/G_10.anim");
    int most = 0;
    for (const auto& key : kick.pos) {
        // Part 15 has no parent, so its own pose alone places it, and each key replaces all six
        // values. Poses between the keys are not sampled.
        parts[15].pos = key;
        most = std::max(most, leg_points_in_view(parts));
    }
    EXPECT_GT(most, 10);
}

}  // namespace
}  // namespace umo::test
