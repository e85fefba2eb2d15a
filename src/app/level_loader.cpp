/*
 * Moves a parsed game file into the world section by section, loading images and sounds as their
 * sections come up. loadit first reads everything into a GameFile, then walks kGameSections and
 * passes each entry to take_section, which moves the data out of that GameFile. A section's data
 * can therefore be taken only once.
 */
#include "app/level_loader.h"

#include <memory>
#include <utility>

#include "audio/audio_device.h"
#include "core/binary_reader.h"
#include "core/paths.h"
#include "render/build_textures.h"
#include "render/image/texture_pack.h"
#include "render/texture_loader.h"
#include "scene/game_file.h"
#include "scene/game_sections.h"
#include "scene/world.h"

namespace umo {

LevelLoader::LevelLoader(World& world, Platform& platform, AudioDevice& audio,
                         std::string program_dir, LoadingProgress progress)
    : world_(world),
      platform_(platform),
      audio_(audio),
      program_dir_(std::move(program_dir)),
      progress_(std::move(progress)) {}

void LevelLoader::show_progress(const std::string& text, int32_t wait_ms) {
    // The callback is optional, and calling an empty std::function would throw.
    if (progress_) progress_(text, wait_ms);
}

// The whole file is read and checked before anything is loaded, so a bad file
// fails without side effects; then images, sounds and the loading texts follow
// in the order the level expects. A file that does not open is reported with
// the loading screen as it was; the objects' text shows while they are read.
int32_t LevelLoader::loadit(const std::string& filename) {
    BinaryReader in = BinaryReader::open_file(filename);
    show_progress("...Objekte", 50);
    GameFile g = read_game_file(in, world_.random);
    world_.clear_color = g.clear_color;
    for (const GameSection section : kGameSections) take_section(section, g);
    // Has to wait until the sections are in the world, since it is given the world and not the
    // GameFile.
    if (world_.have_texture_pack) buildtextures(world_, program_dir_, progress_);
    return g.max_sector;
}

void LevelLoader::take_section(GameSection section, GameFile& g) {
    // There is no default: a section added to the list without a case here would be passed over,
    // and its data would go when loadit returns.
    switch (section) {
        case GameSection::objekte:
            world_.objekte = std::move(g.objekte);
            break;
        case GameSection::lichter:
            world_.lichter = std::move(g.lichter);
            break;
        case GameSection::main_light:
            // An existing light is overwritten in place, so pointers to it stay valid; a new one
            // is made only when there is none.
            if (!world_.main_light) world_.main_light = std::make_unique<TLicht>();
            *world_.main_light = g.main_light;
            break;
        case GameSection::texturen:
            show_progress("...Texturen", 50);
            // Moved before the images are loaded, so that they go into the textures the world
            // keeps.
            world_.texturen = std::move(g.texturen);
            for (auto& t : world_.texturen) {
                for (int slot = 0; slot < 3; ++slot) {
                    const std::string& path = t->pfad(slot);
                    if (loads_from_own_file(path, world_.have_texture_pack)) {
                        // The image for path slot n goes with tex[n] of the same texture.
                        load_texture_file(platform_, program_dir_, path,
                                          t->tex[static_cast<size_t>(slot)]);
                    }
                }
            }
            break;
        case GameSection::animationen:
            show_progress("...Animationen", 50);
            world_.animationen = std::move(g.animationen);
            break;
        case GameSection::skripte:
            world_.skripte = std::move(g.skripte);
            break;
        case GameSection::sounds:
            show_progress("...Sounds", 50);
            // Each old sound is released through the audio device while the object still exists;
            // clearing the list first would leave nothing to release. On a first load the list is
            // empty and the loop does nothing.
            for (auto& sound : world_.sounds) audio_.sounds().release(*sound);
            world_.sounds.clear();
            for (const auto& entry : g.sounds) {
                // The stored path is passed as it stands in the file, next to the one resolved
                // against the program directory.
                auto sound =
                    audio_.sounds().load(entry.ort, resolve_stored_path(program_dir_, entry.ort));
                sound->parent = entry.parent;
                world_.sounds.push_back(std::move(sound));
            }
            break;
        case GameSection::foggers:
            world_.foggers = std::move(g.foggers);
            break;
        case GameSection::lines:
            world_.lines = std::move(g.lines);
            break;
    }
}

}  // namespace umo
