#include <algorithm>

#include "check/level_checks.h"
#include "core/paths.h"
#include "game/vrask.h"

namespace umo {

namespace {

// The weapon's meshes and the game sounds, as the game module names them.
constexpr const char* kWeaponMeshes[] = {"G_1", "G_2", "G_3", "G_4", "G_5", "G_6", "G_7", "G_8"};
constexpr const char* kZombieMesh = "Z_1.umo";
constexpr const char* kGameSounds[] = {"G_1", "G_2", "G_3", "Z_1", "Z_2", "G_4", "Z_3", "P_1"};

std::string data_name(const std::string& folder, const std::string& file) {
    return "\\data\\" + folder + "\\" + file;
}

// Found as the game module finds its files: the stored form under the directory.
std::string data_file(const std::string& dir, const std::string& folder, const std::string& file) {
    return resolve_stored_path(dir, data_name(folder, file));
}

void check_numbered(const std::string& dir, FileChecks& files, const char* prefix, int32_t count,
                    const char* who) {
    for (int32_t n = 1; n <= count; ++n) {
        const std::string base = prefix + std::to_string(n);
        files.material_file(data_file(dir, "Material", base + ".utex"),
                            data_name("Material", base + ".utex"), who);
    }
}

}  // namespace

std::vector<std::string> fixed_object_files() {
    std::vector<std::string> files;
    for (const char* mesh : kWeaponMeshes) files.push_back(std::string(mesh) + ".umo");
    files.push_back(kZombieMesh);
    return files;
}

bool has_enemy_markers(const GameFile& g) {
    return g.objekte.size() > 1 && std::any_of(g.objekte.begin() + 1, g.objekte.end(),
                                               [](const auto& o) { return o->wall; });
}

void check_fixed_files(bool enemies, const std::string& dir, FileChecks& files) {
    for (const char* mesh : kWeaponMeshes) {
        files.object_file(data_file(dir, "Objekte", std::string(mesh) + ".umo"), "the weapon");
    }
    check_numbered(dir, files, "G_", TVrask::kWeaponMaterials, "the weapon");
    for (int32_t i = 1; i <= TVrask::kWeaponAnimations; ++i) {
        files.animation_file(data_file(dir, "Animationen", "G_" + std::to_string(i) + ".anim"),
                             "the weapon");
    }
    // The zombie's mesh is loaded once for each enemy marker; its materials
    // and animations always.
    if (enemies) files.object_file(data_file(dir, "Objekte", kZombieMesh), "the zombies");
    check_numbered(dir, files, "Z_", TVrask::kZombieMaterials, "the zombies");
    for (int32_t i = 1; i <= TVrask::kZombieAnimations; ++i) {
        files.animation_file(data_file(dir, "Animationen", "Z_" + std::to_string(i) + ".anim"),
                             "the zombies");
    }
    for (const char* sound : kGameSounds) {
        const std::string file = std::string(sound) + ".wav";
        files.sound(data_file(dir, "sounds", file), program_file(dir, data_name("sounds", file)),
                    "the game sounds");
    }
    for (const char* font : {"\\data\\material\\font.tga", "\\data\\material\\font2.umt"}) {
        // Named by its full path; when it is missing, that path is the one to report.
        const std::string path = program_file(dir, font);
        const std::string found = resolve_stored_path(dir, path);
        files.image(file_exists(found) ? found : path, path, "the HUD font");
    }
}

}  // namespace umo
