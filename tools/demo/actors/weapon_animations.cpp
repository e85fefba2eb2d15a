#include "demo/actors/weapon_animations.h"

#include <array>
#include <vector>

#include "core/error.h"
#include "demo/actors/keyframes.h"
#include "demo/actors/weapon_rig.h"

namespace umo::demo::actors {

namespace {

// A key as a change from the part's rest pose.
struct Offset {
    int32_t time;
    Pose6 delta;
    int32_t fade;
};

using Track = std::vector<Offset>;

constexpr Pose6 kRest{};

TAnimation from_rest(int32_t part, const Track& track) {
    const Pose6& rest = weapon_rig()[static_cast<size_t>(part)].rest;
    std::vector<PoseKey> keys;
    for (const auto& o : track) {
        Pose6 p = rest;
        for (size_t i = 0; i < 6; ++i) p[i] += o.delta[i];
        keys.push_back({o.time, p, o.fade});
    }
    return transform_animation(keys);
}

// Slow breathing: the gun rises and settles, turning a little.
const Track kIdle{{0, kRest, kFadeLinear},
                  {800, {0, 0.0015, 0, 0.5, 0.3, -0.3}, kFadeInOut},
                  {1600, {0, 0.0025, 0, 0.8, 0, 0}, kFadeInOut},
                  {2400, {0, 0.001, 0, 0.3, -0.3, 0.3}, kFadeInOut},
                  {3200, kRest, kFadeInOut}};

// One step to each side; played forwards and backwards by turns.
const Track kWalk{{0, kRest, kFadeLinear},
                  {175, {0, -0.006, -0.004, 1.5, 0.8, 0.6}, kFadeOut},
                  {350, kRest, kFadeInOut},
                  {525, {0, -0.006, 0.004, -1.5, -0.8, -0.6}, kFadeOut},
                  {700, kRest, kFadeInOut}};

// Kicks back and muzzle up at once, then settles before the drums turn
// (250 .. 350 ms).
const Track kRecoil{{0, kRest, kFadeLinear},
                    {45, {0.022, 0.008, 0, 0.5, 0, -13}, kFadeOut},
                    {160, {0.008, 0.003, 0, 0.2, 0, -5}, kFadeInOut},
                    {320, {0.002, 0.0005, 0, 0, 0, -1}, kFadeInOut},
                    {500, kRest, kFadeInOut}};

// Reload, 1.5 s: the gun comes up towards the middle, the drums swing out to
// the left, the left hand fetches cartridges and pushes them in, the drums
// swing back with a flick of the wrist, and the gun returns.
const Track kReloadGrip{{0, kRest, kFadeLinear},
                        {300, {0.005, 0.005, 0.005, 0, 0, 0}, kFadeInOut},
                        {1150, {0.005, 0.005, 0.005, 0, 0, 0}, kFadeLinear},
                        {1250, {0, -0.006, -0.004, 0, 0, 0}, kFadeIn},
                        {1500, kRest, kFadeInOut}};
const Track kReloadBarrel{{0, kRest, kFadeLinear},
                          {250, kRest, kFadeLinear},
                          {500, {0, 0, 0, -75, 0, 0}, kFadeInOut},
                          {1050, {0, 0, 0, -75, 0, 0}, kFadeLinear},
                          {1250, kRest, kFadeIn},
                          {1500, kRest, kFadeLinear}};
const Track kReloadBase{{0, kRest, kFadeLinear},
                        {250, {-0.035, 0.035, 0, 12, 8, 0}, kFadeInOut},
                        {1200, {-0.035, 0.035, 0, 12, 8, 0}, kFadeLinear},
                        {1500, kRest, kFadeInOut}};
const Track kReloadLeftHand{{0, kRest, kFadeLinear},
                            {350, {0.04, -0.08, 0.05, 0, 0, 0}, kFadeInOut},
                            {650, {0, -0.02, 0.03, 0, 0, 0}, kFadeInOut},
                            {850, {-0.01, -0.01, 0.03, 0, 0, 0}, kFadeInOut},
                            {1050, {0, -0.02, 0.035, 0, 0, 0}, kFadeInOut},
                            {1350, kRest, kFadeInOut},
                            {1500, kRest, kFadeLinear}};

// Crouched: slower, smaller steps, the gun held a little lower.
const Track kCrouchWalk{{0, kRest, kFadeLinear},
                        {275, {0, -0.004, -0.003, 0.8, 0.5, 0.3}, kFadeInOut},
                        {550, {0, -0.002, 0, 0, 0, 0}, kFadeInOut},
                        {825, {0, -0.004, 0.003, -0.8, -0.5, -0.3}, kFadeInOut},
                        {1100, kRest, kFadeInOut}};

// The kick: the leg swings up from behind into the lower view, sole first,
// holds, and drops back; meanwhile the gun moves aside.
const Track kKickLeg{{0, kRest, kFadeLinear},
                     {150, {0, 0.04, -0.05, 80, 0, 0}, kFadeOut},
                     {260, {0, 0.07, -0.12, 118, 0, 0}, kFadeOut},
                     {420, {0, 0.07, -0.12, 118, 0, 0}, kFadeLinear},
                     {700, kRest, kFadeInOut}};
const Track kKickAside{{0, kRest, kFadeLinear},
                       {150, {0.05, -0.04, 0, -8, -18, 0}, kFadeOut},
                       {450, {0.05, -0.04, 0, -8, -18, 0}, kFadeLinear},
                       {700, kRest, kFadeInOut}};

const Track kLower{{0, kRest, kFadeLinear},
                   {400, {0.01, -0.06, 0, 0, 0, 25}, kFadeInOut},
                   {800, {0.01, -0.06, 0, 0, 0, 25}, kFadeLinear},
                   {1200, kRest, kFadeInOut}};

struct WeaponAnimation {
    int32_t part;
    const Track* track;
};

const std::array<WeaponAnimation, kWeaponAnimationCount> kAnimations{{
    {kAlways, &kIdle},
    {kGo, &kWalk},
    {kShoot, &kRecoil},
    {kHalter, &kReloadGrip},
    {kLauf, &kReloadBarrel},
    {kBase, &kReloadBase},
    {kHand, &kReloadGrip},
    {kHand2, &kReloadLeftHand},
    {kGo, &kCrouchWalk},
    {kLeg, &kKickLeg},
    {kBase, &kKickAside},
    {kGo, &kLower},
}};

const WeaponAnimation& entry(int32_t n) {
    if (n < 1 || n > kWeaponAnimationCount) {
        throw Error("no weapon animation G_" + std::to_string(n));
    }
    return kAnimations[static_cast<size_t>(n - 1)];
}

}  // namespace

TAnimation weapon_animation(int32_t n) {
    const WeaponAnimation& a = entry(n);
    TAnimation anim = from_rest(a.part, *a.track);
    // The game module sets these too; the files say what the motions are.
    anim.always = n == 1;
    anim.pingpong = n == 2;
    return anim;
}

int32_t weapon_animation_target(int32_t n) {
    return entry(n).part;
}

}  // namespace umo::demo::actors
