#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/alsound.h"
#include "scene/fixed_files.h"

namespace umo {

class AudioDevice;
class Platform;
class TORender;
struct TAnimation;
struct TObjekt;
struct World;

// The shooter module: the first-person weapon hung under the player, the
// zombies that replace the level's enemy markers, and the fixed game sounds.
class TVrask {
  public:
    // The whole creation: the game sounds, the weapon, then the zombies. The
    // level must be loaded (object 0 is the player) and a GL context current.
    TVrask(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
           std::string program_dir);

    // Weapon parts, materials and animations of the weapon; zombies and their
    // materials. The files are counted in scene/fixed_files.h.
    static constexpr int32_t kWeaponParts = 16;
    static constexpr int32_t kWeaponMaterials = std::ssize(fixed_files::kWeaponMaterials);
    static constexpr int32_t kWeaponAnimations = std::ssize(fixed_files::kWeaponAnimations);
    static constexpr int32_t kZombieMaterials = std::ssize(fixed_files::kZombieMaterials);
    static constexpr int32_t kZombieAnimations = std::ssize(fixed_files::kZombieAnimations);
    static constexpr int32_t kFullMagazine = 12;
    static constexpr int32_t kPivot = 9;

    // Indices of the sounds in wavs.
    enum Wav : int32_t {
        wav_shot = 0,
        wav_reload = 1,
        wav_click = 2,
        wav_startled_a = 3,
        wav_startled_b = 4,
        wav_kick = 5,
        wav_stagger = 6,
        wav_blow = 7,
        wav_count = 8
    };

    uint8_t gun = 0;
    // Where the game module's records begin, after the weapon parts' world.ob_l:
    // its materials and animations, then the zombies and their materials.
    int32_t tex_l = 0;
    int32_t anim_l = 0;
    int32_t ob_l2 = 0;
    int32_t tex_l2 = 0;
    std::vector<std::unique_ptr<TALSound>> wavs;
    // The left mouse button was down when diverses last ran.
    bool fire_held = false;

    // Called by keyboard control: walking motion, firing, reloading, kicking.
    void shake_gun();
    void shoot_gun();
    void reload_gun();
    void kick();
    // The drums turn while the shot motion passes its middle.
    void spin_drums();
    // Once per frame while life > 0.
    void diverses();
    void lifecheck();

    // Aim test for objekte[x]; a hit goes on to Treff.
    void hit(int32_t x);
    // One hit on objekte[x]: damage and the zombie's new state.
    void Treff(int32_t x);

    // Plays wavs[w] from its start.
    void play(Wav w) const;

    // Weapon part k (0..15) and weapon animation i (0..11).
    TObjekt& weapon_part(int32_t k) const;
    // Weapon part 9, which leans and sways (game/weapon_pose.h).
    TObjekt& pivot() const { return weapon_part(kPivot); }
    TAnimation& weapon_animation(int32_t i) const;

  private:
    void build_sound();
    void build_gun();
    void build_Zombie();

    void load_weapon_parts();
    void place_weapon_parts();
    void load_weapon_materials();
    void load_weapon_animations();
    void list_weapon_parts();

    void place_zombies(const std::vector<int32_t>& markers);
    void load_zombie_materials();
    void load_zombie_animations();

    // A fixed file found in the program's directory.
    std::string data_path(const FixedFile& f) const;
    void compile_list(TObjekt& o);
    void start_animation(TAnimation& a) const;

    World& world_;
    Platform& platform_;
    TORender& orender_;
    AudioDevice& audio_;
    std::string program_dir_;
};

}  // namespace umo
