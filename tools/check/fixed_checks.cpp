/*
 * Checks the files that the game needs whatever its level holds: the weapon's, the zombies', the
 * sounds and the fonts. The names come from shared tables, are resolved under the game directory
 * and go to the file checker with a label for who needs them. The same tables supply the mesh
 * names that the search for unread object files compares against.
 */
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "check/level_checks.h"
#include "core/paths.h"
#include "scene/fixed_files.h"

namespace umo {

namespace {

// Found as the game module finds its files: the stored form under the directory.
std::string data_file(const std::string& dir, const FixedFile& f) {
    return resolve_stored_path(dir, f.stored_path());
}

void check_materials(const std::string& dir, FileChecks& files, std::span<const FixedFile> list,
                     const char* who) {
    for (const FixedFile& f : list) files.material_file(data_file(dir, f), f.stored_path(), who);
}

void check_animations(const std::string& dir, FileChecks& files, std::span<const FixedFile> list,
                      const char* who) {
    for (const FixedFile& f : list) files.animation_file(data_file(dir, f), who);
}

}  // namespace

// Returns names without their folder, ready to be compared with directory entries.
std::vector<std::string> fixed_object_files() {
    std::vector<std::string> files;
    files.reserve(fixed_files::kWeaponMeshes.size() + 1);
    for (const FixedFile& mesh : fixed_files::kWeaponMeshes) files.push_back(mesh.file);
    files.push_back(fixed_files::kZombieMesh.file);
    return files;
}

bool has_enemy_markers(const GameFile& g) {
    // The first object is left out, so a level whose single object has wall set still gives false.
    // The size test also keeps begin() + 1 valid for an empty list.
    return g.objekte.size() > 1 && std::any_of(g.objekte.begin() + 1, g.objekte.end(),
                                               [](const auto& o) { return o->wall; });
}

void check_fixed_files(bool enemies, const std::string& dir, FileChecks& files) {
    for (const FixedFile& mesh : fixed_files::kWeaponMeshes) {
        files.object_file(data_file(dir, mesh), "the weapon");
    }
    check_materials(dir, files, fixed_files::kWeaponMaterials, "the weapon");
    check_animations(dir, files, fixed_files::kWeaponAnimations, "the weapon");
    // The zombie's mesh is loaded once for each enemy marker; its materials
    // and animations always.
    if (enemies) files.object_file(data_file(dir, fixed_files::kZombieMesh), "the zombies");
    check_materials(dir, files, fixed_files::kZombieMaterials, "the zombies");
    check_animations(dir, files, fixed_files::kZombieAnimations, "the zombies");
    for (const FixedFile& sound : fixed_files::kGameSounds) {
        // The file is looked up by its short stored form, but the reader is given the full program
        // path as the name for its messages.
        files.sound(data_file(dir, sound), program_file(dir, sound.stored_path()),
                    "the game sounds");
    }
    for (const FixedFile& font : {fixed_files::kDigitFont, fixed_files::kTextFont}) {
        // Named by its full path; when it is missing, that path is the one to report.
        const std::string path = program_file(dir, font.stored_path());
        // The lookup starts from the full path here, unlike data_file(), which resolves the stored
        // form.
        const std::string found = resolve_stored_path(dir, path);
        files.image(file_exists(found) ? found : path, path, "the HUD font");
    }
}

}  // namespace umo
