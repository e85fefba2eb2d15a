#include "render/build_textures.h"

#include "core/error.h"
#include "core/paths.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"
#include "render/texture_loader.h"
#include "scene/fixed_files.h"
#include "scene/world.h"

namespace umo {

namespace {

// Only the texture sets that objects of sector 0 use are decoded at start-up;
// the player object does not count.
std::vector<bool> used_in_sector_0(const World& world) {
    std::vector<bool> used(world.texturen.size(), false);
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        const TObjekt& o = *world.objekte[i];
        // A negative or too large texture number is skipped here, so it never indexes outside
        // used.
        if (o.sector == 0 && o.texture >= 0 && static_cast<size_t>(o.texture) < used.size()) {
            used[static_cast<size_t>(o.texture)] = true;
        }
    }
    return used;
}

uint32_t decode_entry(PackFile& pack, const PackEntry& e, const std::string& path) {
    try {
        uint32_t name = 0;
        bitmap_to_texture(decode_jpeg(pack.read(e)), name);
        return name;
    } catch (const Error& error) {
        throw Error("\"" + path + "\", entry at offset " + std::to_string(e.offset - 4) + ": " +
                    error.what());
    }
}

}  // namespace

void buildtextures(World& world, const std::string& program_dir, const LoadingProgress& progress) {
    const std::string path = program_file(program_dir, level_files::kTexturePack);
    // Only the entries of sector 0 are read; the streaming thread reads its own.
    PackFile pack(path);
    if (progress) progress("...Texturen", 50);
    const std::vector<bool> used_sets = used_in_sector_0(world);
    uint64_t offset = 0;
    for (size_t t = 0; t < world.texturen.size(); ++t) {
        TTexture& set = *world.texturen[t];
        const bool used = used_sets[t];
        if (used) set.active = true;
        for (int j = 0; j < 3; ++j) {
            if (!has_pack_entry(set.pfad(j))) continue;
            // A pack that ends early leaves the remaining slots untextured.
            const std::optional<PackEntry> entry = pack.entry_at_offset(offset);
            if (!entry) return;
            if (used) set.tex[static_cast<size_t>(j)] = decode_entry(pack, *entry, path);
            offset = entry->offset + entry->size;
        }
    }
}

}  // namespace umo
