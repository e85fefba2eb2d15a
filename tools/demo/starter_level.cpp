/*
 * Builds a one-room level in memory and writes it out as a folder. build_starter_level registers
 * the materials before the player object and room that name them, then moves the finished game out
 * of its LevelBuilder. write_starter_level encodes the pictures and saves them beside that game,
 * the messages and the fixed files. The materials refer to pictures by file name, so those names
 * must stay in step with kPictures.
 */
#include "demo/starter_level.h"

#include <filesystem>

#include "demo/demo_level.h"
#include "demo/level_builder.h"
#include "demo/level_images.h"
#include "demo/level_pieces.h"
#include "demo/script_writer.h"
#include "scene/fixed_files.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo::demo {

namespace {

namespace fs = std::filesystem;

// The room: x and z from -kHalf to kHalf, walls kWallHeight high.
constexpr double kHalf = 4;
constexpr double kWallHeight = 3;
constexpr double kWallThickness = 0.5;

// The pictures written with the level: its own two, and a door's.
constexpr const char* kPictures[] = {"flagstones.jpg", "stonewall.jpg", "door.jpg"};

void add_room(LevelBuilder& b) {
    add_floor(b, "Boden", 0, "Boden", -kHalf, -kHalf, kHalf, kHalf, 0, 2);
    const double o = kHalf + kWallThickness;
    // The first two walls run the full -4.5 to 4.5 and fill the corners; the other two stop at -4
    // and 4 between them, so no two walls overlap.
    const Box walls[] = {
        {{-o, 0, -o}, {o, kWallHeight, -kHalf}},
        {{-o, 0, kHalf}, {o, kWallHeight, o}},
        {{-o, 0, -kHalf}, {-kHalf, kWallHeight, kHalf}},
        {{kHalf, 0, -kHalf}, {o, kWallHeight, kHalf}},
    };
    int n = 0;
    for (const Box& w : walls) add_solid(b, "Wand." + std::to_string(++n), 0, "Wand", w, 2);
}

TLicht room_light() {
    TLicht l;
    l.name = "Licht";
    l.sektion = 0;
    l.enabled = true;
    l.pos = {0, kWallHeight - 0.5, 0, 0, -1, 0};
    l.color = {255, 240, 220, 255};
    return l;
}

}  // namespace

GameFile build_starter_level() {
    LevelBuilder b;
    b.game().clear_color = {0.2, 0.22, 0.3};
    b.add_material("Boden", stored_texture_path("flagstones.jpg"));
    b.add_material("Wand", stored_texture_path("stonewall.jpg"));
    ObjectFlags player_flags;
    player_flags.listed = false;
    // The eye 1.0 above the floor; rotation y 270 looks along +x.
    const int32_t player = b.add_object("Camera", 0, "Boden", Mesh{}, {-2, 1, 0}, player_flags);
    b.objekt(player).pos[4] = 270;
    add_room(b);
    b.add_light(room_light());
    ScriptWriter start;
    // No condition holds this block back. The number refers to the messages file, which
    // write_starter_level fills with a single line.
    start.block().show_message(1);
    b.game().skripte.push_back(std::make_unique<TSkript>(start.done()));
    b.game().skripte.push_back(std::make_unique<TSkript>());
    return std::move(b.game());
}

void write_starter_level(const std::string& dir) {
    const fs::path textures = fs::path(dir) / "data/Texturen";
    // Also creates dir itself, which the later writes rely on.
    fs::create_directories(textures);
    for (const LevelImage& image : level_images()) {
        // Names must match exactly; one that matches no level image writes nothing.
        for (const char* file : kPictures) {
            if (image.file == file) {
                write_bytes_file((textures / file).string(), encode_level_image(image));
            }
        }
    }
    write_bytes_file((fs::path(dir) / level_files::kGameFile).string(),
                     write_game_file(build_starter_level()));
    const std::string message = "Your own room. Build from here.\n";
    write_bytes_file((fs::path(dir) / level_files::kMessages).string(),
                     std::vector<uint8_t>(message.begin(), message.end()));
    write_game_files(dir);
}

}  // namespace umo::demo
