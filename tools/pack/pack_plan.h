#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/game_file.h"

namespace umo {

// One image of a texture pack: the material slot it serves, the path the
// level stores and where that path leads in the game directory.
struct PackSlot {
    size_t set = 0;
    int slot = 0;  // 0..2 for pfad1..pfad3
    std::string stored;
    std::string resolved;
};

// The slots that have an entry in the pack, in the pack's order: by material,
// then pfad1, pfad2, pfad3, each path ending in ".jpg", ".jpeg" or ".bmp".
std::vector<PackSlot> pack_slots(const GameFile& g, const std::string& game_dir);

// A layer the pack has no entry for (its path is not "x", no image): whether
// the runtime still loads it, from its own file, and why it is left out.
struct LeftOut {
    PackSlot slot;
    bool loads = false;
    std::string why;
};

// Every layer whose path has no entry, in the pack's order.
std::vector<LeftOut> left_out_of_pack(const GameFile& g);

// "texturen[6] \"Hof.Wasser\" pfad2 \"data\\Texturen\\reflection.jpg\"", for reports.
std::string describe_slot(const GameFile& g, const PackSlot& s);

// The entry for one slot's image file: a JPEG as its bytes are, a BMP as a
// JPEG of its pixels (every entry is read as JPEG). Fails with an Error
// naming the file when it cannot be read or does not decode.
std::vector<uint8_t> pack_entry_for(const PackSlot& s);

}  // namespace umo
