#include <array>
#include <optional>
#include <string>

#include "game/vrask.h"
#include "render/texture_loader.h"
#include "scene/fixed_files.h"
#include "scene/world.h"

namespace umo {

namespace {

// Which part a weapon part hangs under: another weapon part, or the player.
constexpr int32_t kPlayer = -1;

struct WeaponPart {
    int32_t mesh;      // G_n of fixed_files::kWeaponMeshes as n, or 0 for a pivot
    const char* name;  // null keeps the generated name
    int32_t parent;    // weapon part index, or kPlayer
    int32_t material;  // G_n as n, or 0 to keep the texture index
    std::optional<std::array<double, 3>> position;  // empty keeps the file's
    std::optional<std::array<double, 3>> rotation;  // empty keeps the file's (or none)
    bool listed;
};

using P = std::array<double, 3>;

// The weapon's hierarchy: player -> G_Base -> G_shoot -> G_go -> G_always ->
// part 9 -> (G_Halter -> part 4 -> (G_Lauf -> (part 1 -> G_Trommel2,
// G_Trommel1), parts 6 and 7), G_Hand); G_Hand2 under G_Base, $Bein under the player.
const std::array<WeaponPart, TVrask::kWeaponParts> kWeapon{{
    {1, "G_Lauf", 4, 2, P{-0.11, 0.045, -0.2}, {}, true},
    {1, nullptr, 0, 2, P{0, 0, -0.01}, {}, true},
    {2, "G_Trommel1", 0, 1, P{0.02, 0.02, 0.01}, {}, true},
    {2, "G_Trommel2", 1, 1, P{0.02, 0.02, -0.005}, {}, true},
    {3, nullptr, 5, 2, {}, {}, true},
    {4, "G_Halter", 9, 2, P{0, 0, 0.19}, {}, true},
    {5, nullptr, 4, 2, P{-0.06, 0.06, -0.2}, {}, true},
    {5, nullptr, 4, 2, P{-0.06, 0.06, -0.21}, {}, true},
    {6, "G_Hand", 9, 3, P{0, 0, 0.19}, {}, false},
    {0, nullptr, 10, 0, P{0, 0.01, 0}, {}, false},
    {0, "G_always", 11, 0, P{0, 0.01, 0}, P{2.9, 0, 0}, false},
    {0, "G_go", 12, 0, P{0, 0.01, -0.02}, {}, false},
    {0, "G_shoot", 13, 0, P{0, 0.01, 0}, P{0, 0, 359.5}, false},
    {0, "G_Base", kPlayer, 0, P{0.06, -0.15, -0.2}, P{9, 264, 2}, false},
    {7, "G_Hand2", 13, 3, P{-0.01, -0.8, 0.26}, P{-0.1, -0.3, 0}, true},
    {8, "$Bein", kPlayer, 4, {}, {}, true},
}};

// Targets of the weapon animations G_1 .. G_12.
constexpr std::array<const char*, TVrask::kWeaponAnimations> kWeaponTargets{
    "G_always", "G_go",    "G_shoot", "G_Halter", "G_Lauf", "G_Base",
    "G_Hand",   "G_Hand2", "G_go",    "$Bein",    "G_Base", "G_go"};

// The parts and targets by the numbers the weapon's code counts in.
const WeaponPart& spec(int32_t k) {
    return kWeapon[static_cast<size_t>(k)];
}
const char* target_of(int32_t i) {
    return kWeaponTargets[static_cast<size_t>(i)];
}

}  // namespace

void TVrask::build_gun() {
    world_.ob_l = static_cast<int32_t>(world_.objekte.size());
    for (int32_t k = 0; k < kWeaponParts; ++k) world_.add_objekt();
    load_weapon_parts();
    place_weapon_parts();
    load_weapon_materials();
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        TObjekt& part = weapon_part(k);
        if (spec(k).material > 0) part.texture = tex_l + spec(k).material - 1;
        part.solid = false;
        if (spec(k).name) part.name = spec(k).name;
    }
    load_weapon_animations();
    list_weapon_parts();
}

void TVrask::load_weapon_parts() {
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        if (const int32_t n = spec(k).mesh; n > 0) {
            weapon_part(k).load(data_path(fixed_files::kWeaponMeshes[static_cast<size_t>(n - 1)]));
        }
    }
}

void TVrask::place_weapon_parts() {
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        if (const auto& p = spec(k).position) weapon_part(k).setpos((*p)[0], (*p)[1], (*p)[2]);
    }
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        if (const auto& r = spec(k).rotation) weapon_part(k).setrot((*r)[0], (*r)[1], (*r)[2]);
    }
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        const int32_t parent = spec(k).parent;
        weapon_part(k).parent = parent == kPlayer ? 0 : world_.ob_l + parent;
    }
}

void TVrask::load_weapon_materials() {
    tex_l = static_cast<int32_t>(world_.texturen.size());
    for (const FixedFile& f : fixed_files::kWeaponMaterials) {
        TTexture& t = world_.add_texture();
        load_material_texture(platform_, program_dir_, f.stored_path(), t.tex[0]);
        t.def = true;
    }
}

void TVrask::load_weapon_animations() {
    anim_l = static_cast<int32_t>(world_.animationen.size());
    for (int32_t i = 0; i < kWeaponAnimations; ++i) world_.add_animation();
    for (int32_t i = 0; i < kWeaponAnimations; ++i) {
        weapon_animation(i).load(data_path(fixed_files::kWeaponAnimations[static_cast<size_t>(i)]));
    }
    TAnimation& always = weapon_animation(0);
    always.always = true;
    always.objekt = target_of(0);
    start_animation(always);
    weapon_animation(1).pingpong = true;
    for (int32_t i = 1; i < kWeaponAnimations; ++i) weapon_animation(i).objekt = target_of(i);
}

void TVrask::list_weapon_parts() {
    for (int32_t k = 0; k < kWeaponParts; ++k) {
        if (spec(k).listed) compile_list(weapon_part(k));
    }
}

}  // namespace umo
