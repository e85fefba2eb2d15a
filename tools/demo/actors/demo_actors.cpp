/*
 * Generates the weapon's and the zombie's meshes, materials and animations and writes each to its
 * place in the fixed file lists. The lists supply folder and file name, the actors functions
 * supply the bytes, and both are matched by the same number counted from 1. A list and its
 * generator must therefore keep the same order.
 */
#include "demo/actors/demo_actors.h"

#include <filesystem>
#include <span>

#include "demo/actors/object_file.h"
#include "demo/actors/weapon_animations.h"
#include "demo/actors/weapon_meshes.h"
#include "demo/actors/weapon_textures.h"
#include "demo/actors/zombie_animations.h"
#include "demo/actors/zombie_textures.h"
#include "scene/fixed_files.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

namespace actors = demo::actors;

// A fixed file's place under the game directory dir, its folder made.
std::string place(const std::string& dir, const FixedFile& f) {
    const std::string folder = dir + "/data/" + f.folder;
    std::filesystem::create_directories(folder);
    return folder + "/" + f.file;
}

// File n (from 1) of a list of fixed files.
const FixedFile& nth(std::span<const FixedFile> files, int32_t n) {
    // n must lie in 1 to files.size(); 0 would wrap to a huge index in the cast.
    return files[static_cast<size_t>(n - 1)];
}

void write_weapon(const std::string& dir) {
    for (int32_t n = 1; n <= std::ssize(fixed_files::kWeaponMeshes); ++n) {
        // The mesh comes with its own pos, and both go into the object file.
        const auto file = actors::weapon_mesh_file(n);
        write_bytes_file(place(dir, nth(fixed_files::kWeaponMeshes, n)),
                         actors::mesh_object_file(file.mesh, file.pos));
    }
    for (int32_t n = 1; n <= std::ssize(fixed_files::kWeaponMaterials); ++n) {
        write_bytes_file(place(dir, nth(fixed_files::kWeaponMaterials, n)),
                         actors::weapon_material(n));
    }
    // The count comes from the generator here, not from the list, so kWeaponAnimations must hold
    // at least that many entries.
    for (int32_t n = 1; n <= actors::kWeaponAnimationCount; ++n) {
        write_bytes_file(place(dir, nth(fixed_files::kWeaponAnimations, n)),
                         write_animation_file(actors::weapon_animation(n)));
    }
}

void write_zombie(const std::string& dir) {
    // The empty braces give a pose of six zeros, so the zombie's object file carries no offset or
    // turn.
    write_bytes_file(place(dir, fixed_files::kZombieMesh),
                     actors::mesh_object_file(actors::zombie_mesh(), {}));
    for (int32_t n = 1; n <= std::ssize(fixed_files::kZombieMaterials); ++n) {
        write_bytes_file(place(dir, nth(fixed_files::kZombieMaterials, n)),
                         actors::zombie_material(n));
    }
    for (int32_t n = 1; n <= actors::kZombieAnimationCount; ++n) {
        write_bytes_file(place(dir, nth(fixed_files::kZombieAnimations, n)),
                         write_animation_file(actors::zombie_animation(n)));
    }
}

}  // namespace

void write_demo_actors(const std::string& dir) {
    write_weapon(dir);
    write_zombie(dir);
}

}  // namespace umo
