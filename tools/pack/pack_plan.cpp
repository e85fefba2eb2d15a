/*
 * Splits a level's texture layers into those a texture pack has an entry for and those it has not,
 * and makes an entry's bytes. pack_slots and left_out_of_pack walk the materials and their three
 * paths in the same order and divide them by has_pack_entry, so no layer lands in both lists.
 * pack_entry_for then turns one slot from pack_slots into JPEG data, reading the file at its
 * resolved path.
 */
#include "pack/pack_plan.h"

#include <cctype>
#include <optional>

#include "core/error.h"
#include "core/file_io.h"
#include "core/paths.h"
#include "render/image/bmp_decoder.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"
#include "writers/image_writers.h"

namespace umo {

namespace {

// R, G, B rows top first, as the JPEG writer takes them.
std::vector<uint8_t> rgb_top_first(const DecodedImage& image) {
    const std::vector<uint8_t> rgba = to_rgba(image);
    const auto w = static_cast<size_t>(image.width);
    const auto h = static_cast<size_t>(image.height);
    std::vector<uint8_t> rgb;
    rgb.reserve(w * h * 3);
    // The source holds its bottom row first, so rows are copied from the last to the first. The
    // test comes before the decrement, so the unsigned row stops at 0 without wrapping: with h =
    // 2, rows 1 and 0 are copied.
    for (size_t row = h; row-- > 0;) {
        for (size_t x = 0; x < w; ++x) {
            // Four bytes a pixel in, three out, so alpha is dropped. With w = 4, pixel 1 of row 2
            // starts at byte (2 * 4 + 1) * 4 = 36.
            const uint8_t* p = &rgba[(row * w + x) * 4];
            rgb.insert(rgb.end(), p, p + 3);
        }
    }
    return rgb;
}

}  // namespace

std::vector<PackSlot> pack_slots(const GameFile& g, const std::string& game_dir) {
    std::vector<PackSlot> slots;
    for (size_t t = 0; t < g.texturen.size(); ++t) {
        for (int j = 0; j < 3; ++j) {
            const std::string& path = g.texturen[t]->pfad(j);
            if (has_pack_entry(path)) {
                slots.push_back({t, j, path, resolve_stored_path(game_dir, path)});
            }
        }
    }
    return slots;
}

namespace {

// The ending a path was meant to have, when only its letter case keeps it
// from counting: ".JPG" for ".jpg".
std::optional<std::string> meant_ending(const std::string& path) {
    std::string lower = path;
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* ending : {".jpg", ".jpeg", ".bmp", ".tga"}) {
        if (lower.ends_with(ending)) return ending;
    }
    return std::nullopt;
}

// Reached only for paths that have no entry and do not load from their own file, so an ending
// found here is one in the wrong letter case: "Hof.JPG" is told to end in ".jpg".
std::string left_out_because(const std::string& path) {
    if (const std::optional<std::string> ending = meant_ending(path)) {
        const std::string rule = *ending == ".tga"
                                     ? "with a pack, only paths ending in \".tga\" load from "
                                       "their files"
                                     : "the pack takes paths ending in \".jpg\", \".jpeg\" or "
                                       "\".bmp\"";
        return "never loaded: " + rule + ", in lower case: end the path in \"" + *ending + "\"";
    }
    return "never loaded: the pack takes paths ending in \".jpg\", \".jpeg\" or \".bmp\", and "
           "with a pack only paths ending in \".tga\" load from their files";
}

}  // namespace

std::vector<LeftOut> left_out_of_pack(const GameFile& g) {
    std::vector<LeftOut> left;
    for (size_t t = 0; t < g.texturen.size(); ++t) {
        for (int j = 0; j < 3; ++j) {
            const std::string& path = g.texturen[t]->pfad(j);
            if (path == "x" || has_pack_entry(path)) continue;
            const bool loads = loads_from_own_file(path, true);
            // resolved stays empty, so these slots are for reports and not for pack_entry_for,
            // which opens resolved.
            left.push_back({{t, j, path, ""},
                            loads,
                            loads ? "a path ending in \".tga\" loads from its own file"
                                  : left_out_because(path)});
        }
    }
    return left;
}

std::string describe_slot(const GameFile& g, const PackSlot& s) {
    return "texturen[" + std::to_string(s.set) + "] \"" + g.texturen[s.set]->name + "\" pfad" +
           std::to_string(s.slot + 1) + " \"" + s.stored + "\"";
}

std::vector<uint8_t> pack_entry_for(const PackSlot& s) {
    if (s.stored.ends_with(".bmp")) {
        DecodeResult bmp = decode_bmp_file(s.resolved, s.stored);
        if (!bmp.image) throw Error("\"" + s.resolved + "\": " + bmp.message.text);
        return write_jpeg(bmp.image->width, bmp.image->height, rgb_top_first(*bmp.image));
    }
    // Read outside the try, so a read failure keeps its own message and is not reported as a
    // decoding one.
    std::vector<uint8_t> jpeg = read_file_bytes(s.resolved);
    try {
        // Decoded only as a check: the pixels are dropped and the file's own bytes returned, which
        // spares the image a second lossy compression.
        decode_jpeg(jpeg);
    } catch (const Error& e) {
        throw Error("\"" + s.resolved + "\" does not decode as JPEG: " + e.what());
    }
    return jpeg;
}

}  // namespace umo
