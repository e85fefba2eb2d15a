#include "demo/actors/demo_actors.h"

#include <filesystem>

#include "demo/actors/object_file.h"
#include "demo/actors/weapon_animations.h"
#include "demo/actors/weapon_meshes.h"
#include "demo/actors/weapon_textures.h"
#include "demo/actors/zombie_animations.h"
#include "demo/actors/zombie_textures.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

namespace actors = demo::actors;
using actors::kWeaponAnimationCount;

std::string numbered(const std::string& folder, const char* prefix, int32_t n,
                     const char* extension) {
    return folder + "/" + prefix + std::to_string(n) + extension;
}

void write_weapon(const std::string& objekte, const std::string& material,
                  const std::string& animationen) {
    for (int32_t n = 1; n <= 8; ++n) {
        const auto file = actors::weapon_mesh_file(n);
        write_bytes_file(numbered(objekte, "G_", n, ".umo"),
                         actors::mesh_object_file(file.mesh, file.pos));
    }
    for (int32_t n = 1; n <= 4; ++n) {
        write_bytes_file(numbered(material, "G_", n, ".utex"), actors::weapon_material(n));
    }
    for (int32_t n = 1; n <= kWeaponAnimationCount; ++n) {
        write_bytes_file(numbered(animationen, "G_", n, ".anim"),
                         write_animation_file(actors::weapon_animation(n)));
    }
}

void write_zombie(const std::string& objekte, const std::string& material,
                  const std::string& animationen) {
    write_bytes_file(objekte + "/Z_1.umo", actors::mesh_object_file(actors::zombie_mesh(), {}));
    for (int32_t n = 1; n <= 3; ++n) {
        write_bytes_file(numbered(material, "Z_", n, ".utex"), actors::zombie_material(n));
    }
    for (int32_t n = 1; n <= actors::kZombieAnimationCount; ++n) {
        write_bytes_file(numbered(animationen, "Z_", n, ".anim"),
                         write_animation_file(actors::zombie_animation(n)));
    }
}

}  // namespace

void write_demo_actors(const std::string& dir) {
    const std::string data = dir + "/data";
    const std::string objekte = data + "/Objekte", material = data + "/Material",
                      animationen = data + "/Animationen";
    for (const auto& d : {objekte, material, animationen}) std::filesystem::create_directories(d);
    write_weapon(objekte, material, animationen);
    write_zombie(objekte, material, animationen);
}

}  // namespace umo
