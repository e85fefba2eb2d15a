#include <memory>

#include "audio/audio_device.h"
#include "core/binary_reader.h"
#include "core/paths.h"
#include "render/texture_loader.h"
#include "scene/compiler.h"
#include "scene/game_file.h"
#include "scene/world.h"

namespace umo {

namespace {

// With a texture pack only TGA images come from their own files (the exact
// lower-case ending); the pack supplies the others.
bool loads_from_file(const std::string& path, bool have_texture_pack) {
    if (path == "x") return false;
    if (!have_texture_pack) return true;
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".tga") == 0;
}

}  // namespace

// The whole file is read and checked before anything is loaded, so a bad file
// fails without side effects; then images, sounds and the loading texts follow
// in the order the level expects. A file that does not open is reported with
// the loading screen as it was; the objects' text shows while they are read.
int32_t TCompiler::loadit(const std::string& filename) {
    BinaryReader in = BinaryReader::open_file(filename);
    show_progress("...Objekte", 50);
    GameFile g = read_game_file(in, world_.random);

    world_.clear_color = g.clear_color;
    world_.objekte = std::move(g.objekte);
    world_.lichter = std::move(g.lichter);
    if (!world_.main_light) world_.main_light = std::make_unique<TLicht>();
    *world_.main_light = g.main_light;

    show_progress("...Texturen", 50);
    world_.texturen = std::move(g.texturen);
    for (auto& t : world_.texturen) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string& path = t->pfad(slot);
            if (loads_from_file(path, world_.have_texture_pack)) {
                load_texture_file(platform_, program_dir_, path, t->tex[static_cast<size_t>(slot)]);
            }
        }
    }

    show_progress("...Animationen", 50);
    world_.animationen = std::move(g.animationen);
    world_.skripte = std::move(g.skripte);

    show_progress("...Sounds", 50);
    world_.sounds.clear();
    for (const auto& entry : g.sounds) {
        auto sound = std::make_unique<TALSound>(audio_, entry.ort,
                                                resolve_stored_path(program_dir_, entry.ort));
        sound->parent = entry.parent;
        world_.sounds.push_back(std::move(sound));
    }
    world_.foggers = std::move(g.foggers);
    world_.lines = std::move(g.lines);

    if (world_.have_texture_pack) buildtextures();
    return g.max_sector;
}

}  // namespace umo
