/*
 * Builds the demo level in memory and writes it, with its pictures, fonts and sounds, under a game
 * directory. One LevelBuilder passes through the add and build steps and gives up its GameFile at
 * the end. The pictures are encoded once into a map keyed by stored path, which supplies both the
 * loose texture files and the texture pack, so the two hold the same bytes. A second entry point
 * writes fonts, game sounds and actors without building a level.
 */
#include "demo/demo_level.h"

#include <filesystem>

#include "core/error.h"
#include "demo/actors/demo_actors.h"
#include "demo/font_images.h"
#include "demo/level_animations.h"
#include "demo/level_images.h"
#include "demo/level_lights.h"
#include "demo/level_materials.h"
#include "demo/level_messages.h"
#include "demo/level_plan.h"
#include "demo/level_scripts.h"
#include "demo/rooms.h"
#include "demo/sounds.h"
#include "render/image/texture_pack.h"
#include "scene/fixed_files.h"
#include "writers/binary_writer.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"

namespace umo::demo {

namespace {

namespace fs = std::filesystem;

void add_player(LevelBuilder& b) {
    ObjectFlags flags;
    flags.listed = false;
    // Named "Camera": the renderer turns that object in the camera's own axis
    // order, so the weapon hung under the player stays put in the view.
    const int32_t i = b.add_object("Camera", 0, "Hof.Weg", Mesh{}, plan::kPlayerStart, flags);
    TObjekt& player = b.objekt(i);
    // Index 4 is the turn about y, as in the rig's poses: three positions, then three angles.
    player.pos[4] = plan::kPlayerHeading;
    player.startpos = true;
}

fs::path folder(const std::string& dir, const char* sub) {
    fs::path p = fs::path(dir) / sub;
    std::error_code ec;
    // A folder that already exists is no error here, so repeated calls for the same folder are
    // fine.
    fs::create_directories(p, ec);
    if (ec) throw Error("Cannot create folder \"" + p.string() + "\": " + ec.message());
    return p;
}

void write_text_file(const fs::path& path, const std::string& text) {
    write_bytes_file(path.string(), std::vector<uint8_t>(text.begin(), text.end()));
}

// A fixed file's place under the game directory dir, its folder made.
fs::path place(const std::string& dir, const FixedFile& f) {
    // The joined string is a temporary that lives until the whole expression ends, so its c_str
    // stays valid during the call.
    return folder(dir, (std::string("data/") + f.folder).c_str()) / f.file;
}

void write_fonts(const std::string& dir) {
    // The depth of 32 bits must match the four bytes per pixel of rgba_bottom_first.
    const Canvas digits = paint_digit_font();
    write_bytes_file(place(dir, fixed_files::kDigitFont).string(),
                     write_tga(digits.width(), digits.height(), 32, digits.rgba_bottom_first()));
    const Canvas text = paint_text_font();
    write_bytes_file(place(dir, fixed_files::kTextFont).string(),
                     write_tga(text.width(), text.height(), 32, text.rgba_bottom_first()));
}

void write_sounds(const std::string& dir, const std::vector<SoundFile>& list) {
    const fs::path sounds = folder(dir, "data/sounds");
    for (const SoundFile& s : list)
        write_bytes_file((sounds / s.file).string(), wav_file(s.make()));
}

}  // namespace

GameFile build_demo_level() {
    LevelBuilder b;
    b.game().clear_color = {0.24, 0.27, 0.38};
    add_level_materials(b);
    add_player(b);
    build_courtyard(b);
    build_stairway(b);
    build_hall(b);
    build_corridor(b);
    build_crypt(b);
    build_chamber(b);
    add_level_lights(b);
    add_level_animations(b);
    add_level_sounds(b);
    add_level_scripts(b);
    add_level_fog(b);
    add_level_lines(b);
    // The builder is local and game() gives a reference, so the move lets the result take over its
    // contents.
    return std::move(b.game());
}

std::map<std::string, std::vector<uint8_t>> encode_level_images() {
    std::map<std::string, std::vector<uint8_t>> images;
    for (const LevelImage& image : level_images()) {
        // If two images share a stored path, emplace keeps the first.
        images.emplace(stored_texture_path(image.file), encode_level_image(image));
    }
    return images;
}

std::vector<uint8_t> build_texture_pack(const GameFile& level,
                                        const std::map<std::string, std::vector<uint8_t>>& images) {
    // The writer gets bytes without names, so position alone identifies an entry: by texture, then
    // by slot. A picture used twice is stored twice.
    std::vector<std::vector<uint8_t>> entries;
    for (const auto& t : level.texturen) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string& path = t->pfad(slot);
            // A skipped slot leaves no gap: with entries in slots 0 and 2 only, their pictures end
            // up side by side.
            if (!has_pack_entry(path)) continue;
            const auto it = images.find(path);
            if (it == images.end()) throw Error("demo level: no picture for \"" + path + "\"");
            entries.push_back(it->second);
        }
    }
    return write_texture_pack(entries);
}

void write_demo_level(const std::string& dir) {
    const GameFile level = build_demo_level();
    const auto images = encode_level_images();
    // Creating this folder also creates dir itself.
    const fs::path textures = folder(dir, "data/Texturen");
    for (const LevelImage& image : level_images()) {
        write_bytes_file((textures / image.file).string(),
                         images.at(stored_texture_path(image.file)));
    }
    write_bytes_file((fs::path(dir) / level_files::kGameFile).string(), write_game_file(level));
    write_bytes_file((fs::path(dir) / level_files::kTexturePack).string(),
                     build_texture_pack(level, images));
    write_text_file(fs::path(dir) / level_files::kMessages, messages_file_text());
    write_fonts(dir);
    write_sounds(dir, game_sounds());
    write_sounds(dir, level_sounds());
}

void write_game_files(const std::string& dir) {
    write_fonts(dir);
    write_sounds(dir, game_sounds());
    write_demo_actors(dir);
}

}  // namespace umo::demo
