#pragma once

#include <array>
#include <string>

namespace umo {

// A file the game reads from the program's data folder whatever the level
// holds: its folder under data and its name.
struct FixedFile {
    const char* folder;
    const char* file;

    // "\data\<folder>\<file>", written as the level tools write paths.
    std::string stored_path() const { return std::string("\\data\\") + folder + '\\' + file; }
};

// The level's own files at the top of a game directory, beside data/: the
// level, its optional texture pack and the messages its scripts show.
namespace level_files {
inline constexpr const char* kGameFile = "game.umg";
inline constexpr const char* kTexturePack = "textures.ums";
inline constexpr const char* kMessages = "messages.txt";
}  // namespace level_files

// The game's fixed files, each group in the order the game reads it. The
// runtime, umo-tool check and the demo generator all take the names from here.
namespace fixed_files {

// The weapon's meshes; a weapon part names its mesh G_n by n.
inline constexpr std::array<FixedFile, 8> kWeaponMeshes{{
    {"Objekte", "G_1.umo"},
    {"Objekte", "G_2.umo"},
    {"Objekte", "G_3.umo"},
    {"Objekte", "G_4.umo"},
    {"Objekte", "G_5.umo"},
    {"Objekte", "G_6.umo"},
    {"Objekte", "G_7.umo"},
    {"Objekte", "G_8.umo"},
}};

// The weapon's materials, appended to texturen in this order.
inline constexpr std::array<FixedFile, 4> kWeaponMaterials{{
    {"Material", "G_1.utex"},
    {"Material", "G_2.utex"},
    {"Material", "G_3.utex"},
    {"Material", "G_4.utex"},
}};

// The weapon's animations, appended to animationen in this order.
inline constexpr std::array<FixedFile, 12> kWeaponAnimations{{
    {"Animationen", "G_1.anim"},
    {"Animationen", "G_2.anim"},
    {"Animationen", "G_3.anim"},
    {"Animationen", "G_4.anim"},
    {"Animationen", "G_5.anim"},
    {"Animationen", "G_6.anim"},
    {"Animationen", "G_7.anim"},
    {"Animationen", "G_8.anim"},
    {"Animationen", "G_9.anim"},
    {"Animationen", "G_10.anim"},
    {"Animationen", "G_11.anim"},
    {"Animationen", "G_12.anim"},
}};

// The zombie's mesh, read once for each enemy marker of the level.
inline constexpr FixedFile kZombieMesh{"Objekte", "Z_1.umo"};

// The zombies' materials; each zombie takes one of them at random.
inline constexpr std::array<FixedFile, 3> kZombieMaterials{{
    {"Material", "Z_1.utex"},
    {"Material", "Z_2.utex"},
    {"Material", "Z_3.utex"},
}};

// The zombies' animations, in game_animationen in this order.
inline constexpr std::array<FixedFile, 11> kZombieAnimations{{
    {"Animationen", "Z_1.anim"},
    {"Animationen", "Z_2.anim"},
    {"Animationen", "Z_3.anim"},
    {"Animationen", "Z_4.anim"},
    {"Animationen", "Z_5.anim"},
    {"Animationen", "Z_6.anim"},
    {"Animationen", "Z_7.anim"},
    {"Animationen", "Z_8.anim"},
    {"Animationen", "Z_9.anim"},
    {"Animationen", "Z_10.anim"},
    {"Animationen", "Z_11.anim"},
}};

// The game sounds: shot, reload, empty click, startled (two kinds), kick,
// kicked zombie staggering, blow on the player.
inline constexpr std::array<FixedFile, 8> kGameSounds{{
    {"sounds", "G_1.wav"},
    {"sounds", "G_2.wav"},
    {"sounds", "G_3.wav"},
    {"sounds", "Z_1.wav"},
    {"sounds", "Z_2.wav"},
    {"sounds", "G_4.wav"},
    {"sounds", "Z_3.wav"},
    {"sounds", "P_1.wav"},
}};

// The HUD's fonts: the digits of the counters and the message text.
inline constexpr FixedFile kDigitFont{"material", "font.tga"};
inline constexpr FixedFile kTextFont{"material", "font2.umt"};

}  // namespace fixed_files

}  // namespace umo
