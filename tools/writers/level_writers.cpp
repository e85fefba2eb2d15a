/*
 * Turns a loaded level, or a single animation or object, into the bytes of its file. The field
 * tables decide what each record holds and in which order, and write_record applies them. A whole
 * level is the clear colour followed by the sections in the order of kGameSections, each written
 * by write_section.
 */
#include "writers/level_writers.h"

#include "core/random.h"
#include "scene/game_sections.h"
#include "scene/record_layouts.h"
#include "writers/record_write.h"

namespace umo {

namespace {

// The player is mirrored in a copy, so the caller's level stays as it was: a position of (3, 1,
// -2) is written as (-3, 1, 2).
void write_objekt(BinaryWriter& out, const TObjekt& o, bool is_player) {
    if (!is_player) {
        write_record(out, o, kObjektFields);
        return;
    }
    TObjekt mirrored = o;
    mirrored.pos[0] = -o.pos[0];
    mirrored.pos[2] = -o.pos[2];
    write_record(out, mirrored, kObjektFields);
}

template <class T, class Table>
void write_records(BinaryWriter& out, const std::vector<std::unique_ptr<T>>& v,
                   const Table& table) {
    // The count goes before the records, even when it is 0.
    out.i32(static_cast<int32_t>(v.size()));
    for (const auto& r : v) write_record(out, *r, table);
}

void write_section(BinaryWriter& out, GameSection section, const GameFile& g) {
    switch (section) {
        case GameSection::objekte:
            out.i32(static_cast<int32_t>(g.objekte.size()));
            // The object at index 0 is the player, so reordering the list changes which one gets
            // mirrored.
            for (size_t i = 0; i < g.objekte.size(); ++i) write_objekt(out, *g.objekte[i], i == 0);
            break;
        case GameSection::lichter:
            write_records(out, g.lichter, kLichtFields);
            break;
        case GameSection::main_light:
            // A single record with no count before it.
            write_record(out, g.main_light, kLichtFields);
            break;
        case GameSection::texturen:
            write_records(out, g.texturen, kTextureFields);
            break;
        case GameSection::animationen:
            write_records(out, g.animationen, kAnimationFields);
            break;
        case GameSection::skripte:
            write_records(out, g.skripte, kSkriptFields);
            break;
        case GameSection::sounds:
            // The sounds are held by value, not through unique_ptr, so write_records does not fit
            // them.
            out.i32(static_cast<int32_t>(g.sounds.size()));
            for (const auto& s : g.sounds) write_record(out, s, kSoundFields);
            break;
        case GameSection::foggers: {
            write_records(out, g.foggers, kFoggerFields);
            // The section's extra last record, which readers drop.
            Random unused(0);
            // The count written above leaves this record out: with 2 foggers the section holds the
            // count 2 and then three records.
            write_record(out, TFogger(unused), kFoggerFields);
            break;
        }
        case GameSection::lines:
            write_records(out, g.lines, kLineFields);
            break;
    }
}

}  // namespace

std::vector<uint8_t> write_game_file(const GameFile& g) {
    BinaryWriter out;
    for (double v : g.clear_color) out.f64(v);
    for (const GameSection section : kGameSections) write_section(out, section, g);
    // data() returns a reference to the writer's own buffer; without the move the whole file would
    // be copied.
    return std::move(out.data());
}

std::vector<uint8_t> write_animation_file(const TAnimation& a) {
    BinaryWriter out;
    write_record(out, a, kAnimationFileFields);
    return std::move(out.data());
}

std::vector<uint8_t> write_object_file(const TObjekt& o) {
    BinaryWriter out;
    write_record(out, o, kObjectFileFields);
    return std::move(out.data());
}

void save_object_file(const std::string& path, const TObjekt& o) {
    write_bytes_file(path, write_object_file(o));
}

}  // namespace umo
