/*
 * Replaces each enemy marker of the level with a zombie, then loads the materials and animations
 * the zombies share. Zombie n always belongs to markers[n] and sits at ob_l2 + n, which ties the
 * creating loop to place_zombies. A level without markers gets no zombies, and the loops over them
 * do nothing.
 */
#include <string>
#include <vector>

#include "game/vrask.h"
#include "render/texture_loader.h"
#include "scene/fixed_files.h"
#include "scene/world.h"

namespace umo {

void TVrask::build_Zombie() {
    // The level's enemy markers: its own objects after the player with wall set.
    std::vector<int32_t> markers;
    // Stopping at ob_l leaves out the weapon parts, which build_gun has already appended.
    for (int32_t i = 1; i < world_.ob_l; ++i) {
        if (world_.objekte[static_cast<size_t>(i)]->wall) markers.push_back(i);
    }
    ob_l2 = static_cast<int32_t>(world_.objekte.size());
    const std::string mesh = data_path(fixed_files::kZombieMesh);
    for (size_t n = 0; n < markers.size(); ++n) {
        TObjekt& zombie = world_.add_objekt();
        zombie.load(mesh);
        zombie.name = "Zombie_" + std::to_string(n);
    }
    // Has to run before the materials are loaded, because it takes the present number of textures
    // as the index of the first zombie material. With 20 textures, a draw of 2 gives texture 22.
    place_zombies(markers);
    load_zombie_materials();
    load_zombie_animations();
    for (size_t i = static_cast<size_t>(ob_l2); i < world_.objekte.size(); ++i) {
        compile_list(*world_.objekte[i]);
    }
}

void TVrask::place_zombies(const std::vector<int32_t>& markers) {
    for (size_t n = 0; n < markers.size(); ++n) {
        TObjekt& marker = *world_.objekte[static_cast<size_t>(markers[n])];
        TObjekt& zombie = *world_.objekte[static_cast<size_t>(ob_l2) + n];
        // The marker hands its wall flag to the zombie and disappears, but stays in the registry
        // so that later indices do not shift.
        marker.wall = false;
        marker.visible = false;
        zombie.solid = false;
        zombie.wall = true;
        zombie.pos = marker.pos;
        // One of the three materials appended next.
        zombie.texture =
            static_cast<int32_t>(world_.texturen.size()) + world_.random.below(kZombieMaterials);
        // Reported after the flags and position are final, for marker and zombie alike.
        world_.objekt_flagged(markers[n]);
        world_.objekt_flagged(ob_l2 + static_cast<int32_t>(n));
        world_.objekt_moved(ob_l2 + static_cast<int32_t>(n));
    }
}

void TVrask::load_zombie_materials() {
    tex_l2 = static_cast<int32_t>(world_.texturen.size());
    for (const FixedFile& f : fixed_files::kZombieMaterials) {
        TTexture& t = world_.add_texture();
        load_material_texture(platform_, program_dir_, f.stored_path(), t.tex[0]);
        t.def = true;
    }
}

void TVrask::load_zombie_animations() {
    // One set serves all zombies: TKI picks an animation by its position here and points it at the
    // zombie in turn, so the order of the files matters.
    world_.game_animationen.clear();
    for (int32_t i = 0; i < kZombieAnimations; ++i) {
        world_.game_animationen.push_back(std::make_unique<TAnimation>(world_.random));
    }
    for (int32_t i = 0; i < kZombieAnimations; ++i) {
        world_.game_animationen[static_cast<size_t>(i)]->load(
            data_path(fixed_files::kZombieAnimations[static_cast<size_t>(i)]));
    }
}

}  // namespace umo
