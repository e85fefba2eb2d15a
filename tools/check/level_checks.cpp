#include "check/level_checks.h"

#include <algorithm>
#include <optional>

#include "core/error.h"
#include "core/file_io.h"
#include "core/paths.h"
#include "pack/pack_plan.h"
#include "render/image/image_file.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"
#include "scene/fixed_files.h"
#include "tools/game_directory.h"

namespace umo {

namespace {

std::string slot_name(const GameFile& g, size_t t, int j) {
    // The index j counts from 0 but the report counts from 1, so j = 0 is shown as pfad1.
    return "texturen[" + std::to_string(t) + "] \"" + g.texturen[t]->name + "\" pfad" +
           std::to_string(j + 1) + " \"" + g.texturen[t]->pfad(j) + "\"";
}

// A path that would leave the game directory as written, or that holds a NUL
// byte, is named: the runtime looks it up under the directory or refuses it.
void check_stored_path(const std::string& dir, const std::string& stored, const std::string& what,
                       CheckReport& report) {
    const std::string problem = stored_path_problem(stored);
    if (problem.empty()) return;
    if (stored.find('\0') != std::string::npos) {
        report.error(program_file(dir, level_files::kGameFile), what, problem);
    } else {
        report.warning(program_file(dir, level_files::kGameFile), what, problem);
    }
}

void check_image_slots(const GameFile& g, const std::string& dir, bool have_pack, FileChecks& files,
                       CheckReport& report) {
    for (size_t t = 0; t < g.texturen.size(); ++t) {
        for (int j = 0; j < 3; ++j) {
            const std::string& path = g.texturen[t]->pfad(j);
            if (path == "x") continue;
            const std::string what = slot_name(g, t, j);
            check_stored_path(dir, path, what, report);
            if (have_pack && has_pack_entry(path)) continue;  // checked with the pack
            if (!loads_from_own_file(path, have_pack)) {
                report.error(program_file(dir, level_files::kGameFile), what,
                             "never loaded: with a texture pack only paths ending in \".tga\" "
                             "load from their files, and the pack holds .jpg, .jpeg and .bmp");
            } else if (image_kind(path) == ImageKind::none) {
                report.error(program_file(dir, level_files::kGameFile), what,
                             "never loaded: no loader reads this ending (.bmp, .jpg, .tga, "
                             ".umt); without a pack .jpeg is not read either");
            } else {
                files.image(resolve_stored_path(dir, path), path, what);
            }
        }
    }
}

// Every slot with an entry must find one that decodes. Entries are found by
// counting, so a material added or an image changed since packing shows up as
// entries missing at the end, entries that differ from their images and bytes
// left over: one line says the pack is out of date, the details go under it.
void check_pack(const GameFile& g, const std::string& dir, CheckReport& report) {
    const std::string pack_path = program_file(dir, level_files::kTexturePack);
    report.checked();
    // Walked entry by entry, as the runtime reads it: a pack far larger than
    // its entries, or a file that claims no length, is never read whole.
    std::optional<PackFile> pack;
    try {
        pack.emplace(pack_path);
    } catch (const Error& e) {
        report.error(pack_path, "the texture pack", e.what());
        return;
    }
    const std::vector<PackSlot> slots = pack_slots(g, dir);
    std::vector<std::string> stale;
    bool entries_missing = false;
    uint64_t offset = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const PackSlot& s = slots[i];
        const std::string what = "entry " + std::to_string(i) + " for " + describe_slot(g, s);
        const std::optional<PackEntry> entry = pack->entry_at_offset(offset);
        if (!entry) {
            stale.push_back(what + ": missing: the pack ends after " + std::to_string(i) +
                            " of the " + std::to_string(slots.size()) + " entries the level needs");
            entries_missing = true;
            break;
        }
        offset = entry->offset + entry->size;
        std::vector<uint8_t> data;
        try {
            data = pack->read(*entry);
            decode_jpeg(data);
        } catch (const Error& e) {
            report.error(pack_path, what, std::string("does not decode as JPEG: ") + e.what());
            continue;
        }
        if (!s.stored.ends_with(".bmp") && file_exists(s.resolved)) {
            try {
                const std::vector<uint8_t> image = read_file_bytes(s.resolved);
                if (!std::equal(data.begin(), data.end(), image.begin(), image.end())) {
                    stale.push_back(what + ": differs from " + path_in(dir, s.resolved) +
                                    ", which the runtime does not read while the pack is there");
                }
            } catch (const Error& e) {
                report.warning(pack_path, what, e.what());
            }
        }
    }
    if (!entries_missing && offset < pack->size()) {
        stale.push_back("the end of the pack: " + std::to_string(pack->size() - offset) +
                        " bytes after the last entry the level uses");
    }
    if (stale.empty()) return;
    // Without all its entries the level shows wrong pictures; otherwise it
    // works, with older ones.
    if (entries_missing) {
        report.error(pack_path, "out of date", "run umo-tool pack");
    } else {
        report.warning(pack_path, "out of date", "run umo-tool pack");
    }
    for (const std::string& line : stale) report.detail(line);
}

void check_sounds(const GameFile& g, const std::string& dir, FileChecks& files,
                  CheckReport& report) {
    for (size_t i = 0; i < g.sounds.size(); ++i) {
        const std::string& ort = g.sounds[i].ort;
        const std::string what = "sounds[" + std::to_string(i) + "] \"" + ort + "\"";
        check_stored_path(dir, ort, what, report);
        if (ort.find('\0') == std::string::npos)
            files.sound(resolve_stored_path(dir, ort), ort, what);
    }
}

}  // namespace

void check_level_files(const GameFile& g, const std::string& dir, FileChecks& files,
                       CheckReport& report) {
    const bool have_pack = file_exists(program_file(dir, level_files::kTexturePack));
    check_image_slots(g, dir, have_pack, files, report);
    if (have_pack) check_pack(g, dir, report);
    check_sounds(g, dir, files, report);
}

}  // namespace umo
