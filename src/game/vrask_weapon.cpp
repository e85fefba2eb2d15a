/*
 * Runs the weapon: walking motion, shots, reloading and the small corrections made each frame. The
 * active flags of the weapon animations serve as its state, so a running shot or reload blocks the
 * next shot, and no separate timer is kept.
 */
#include <algorithm>

#include "game/vrask.h"
#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

namespace {

// Weapon animations by their use.
constexpr int32_t kWalk = 1;
constexpr int32_t kShot = 2;
constexpr int32_t kReloadFirst = 3;  // 3 .. 7 run together
constexpr int32_t kReloadLast = 7;
constexpr int32_t kCrouchWalk = 8;

// Where G_Lauf rests; its animations may only turn it.
constexpr double kBarrelX = -0.11, kBarrelY = 0.045, kBarrelZ = -0.2;

}  // namespace

void TVrask::shake_gun() {
    if (gun != 1) return;
    TAnimation& walk = weapon_animation(platform_.key_down(Key::Ctrl) ? kCrouchWalk : kWalk);
    if (!walk.active) start_animation(walk);
}

void TVrask::shoot_gun() {
    if (gun != 1) return;
    // The first reload animation stands for the whole group, which is started together.
    if (weapon_animation(kShot).active || weapon_animation(kReloadFirst).active) return;
    if (world_.magazine > 0) {
        // The shot is not stopped by the first zombie it meets; each one with hp left gets its own
        // aim test.
        for (size_t i = static_cast<size_t>(ob_l2); i < world_.objekte.size(); ++i) {
            if (world_.objekte[i]->hp > 0) hit(static_cast<int32_t>(i));
        }
        start_animation(weapon_animation(kShot));
        play(wav_shot);
        // A shot takes two cartridges; the last odd one still fires.
        world_.magazine = std::max(0, world_.magazine - 2);
    } else if (!fire_held) {
        play(wav_click);
    }
}

void TVrask::spin_drums() {
    const TAnimation& shot = weapon_animation(kShot);
    // The drums turn 9 per call in opposite directions, only while the frame lies strictly between
    // 250 and 350.
    if (shot.active && shot.frame > 250 && shot.frame < 350) {
        weapon_part(2).pos[3] += 9;
        weapon_part(3).pos[3] -= 9;
    }
}

void TVrask::diverses() {
    TObjekt& barrel = weapon_part(0);
    // Compared before setpos, which wipes out the difference.
    const bool moves = barrel.pos[0] != kBarrelX || barrel.pos[2] != kBarrelZ;
    barrel.setpos(kBarrelX, kBarrelY, kBarrelZ);
    if (moves) world_.objekt_moved(world_.ob_l);
    // shoot_gun reads the value from the previous run, so a button kept down on an empty magazine
    // does not click again.
    fire_held = platform_.key_down(Key::MouseLeft);
}

void TVrask::reload_gun() {
    if (gun != 1) return;
    if (weapon_animation(kReloadFirst).active || world_.magazine == kFullMagazine ||
        world_.ammo == 0) {
        return;
    }
    // Cartridges left in the magazine are kept: 5 loaded and 10 spare make 15, giving 12 loaded
    // and 3 spare. With 1 and 4, all 5 are loaded and none stay spare.
    const int32_t total = std::max(0, world_.magazine) + world_.ammo;
    world_.magazine = std::min(kFullMagazine, total);
    world_.ammo = total - world_.magazine;
    play(wav_reload);
    for (int32_t i = kReloadFirst; i <= kReloadLast; ++i) start_animation(weapon_animation(i));
}

}  // namespace umo
