/*
 * Turns the bytes of a level into a GameFile in one forward pass: the background colour first,
 * then each section in the order of kGameSections. A counted section goes through read_list, which
 * checks the count against the smallest record size and appends what its callback builds; the
 * field order inside a record comes from the tables in record_layouts.h. Nothing marks where a
 * section begins, so every read must consume exactly its bytes or all later sections are misread.
 */
#include "scene/game_file.h"

#include "core/binary_reader.h"
#include "core/error.h"
#include "scene/game_sections.h"
#include "scene/record_layouts.h"
#include "scene/record_read.h"

namespace umo {

namespace {

// Smallest record sizes, so that a count can be checked against what is left.
constexpr size_t kObjectRecord = record_size(kObjektFields);
constexpr size_t kLightRecord = record_size(kLichtFields);
constexpr size_t kMaterialRecord = record_size(kTextureFields);
constexpr size_t kAnimationRecord = record_size(kAnimationFields);
constexpr size_t kScriptRecord = record_size(kSkriptFields);
constexpr size_t kSoundRecord = record_size(kSoundFields);
constexpr size_t kFogRecord = record_size(kFoggerFields);
// By the field table this is 15 bytes: 4 for dicke, 4 for each of the two list counts and 3 for
// the colour. A set with empty lists is that small, so a larger bound would refuse valid files.
constexpr size_t kLineRecord = record_size(kLineFields);

void read_objekt(BinaryReader& in, TObjekt& o, bool is_player) {
    read_record(in, o, kObjektFields);
    if (is_player) {
        // Undoes the stored negation: a stored x of 5 becomes -5, while y and the three turns stay
        // as read.
        o.pos[0] = -o.pos[0];
        o.pos[2] = -o.pos[2];
    }
}

// Calls make once per record with its index, in file order; make must read exactly one record from
// the same reader. The count is checked before reserve, so a corrupt one cannot ask for a huge
// allocation.
template <class T, class Make>
void read_list(BinaryReader& in, size_t record_bytes, const char* what, std::vector<T>& out,
               Make make) {
    const int32_t n = in.count(record_bytes, what);
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) out.push_back(make(i));
}

void read_section(BinaryReader& in, Random& random, GameSection section, GameFile& g) {
    switch (section) {
        case GameSection::objekte:
            read_list(in, kObjectRecord, "objects", g.objekte, [&](int32_t i) {
                auto o = std::make_unique<TObjekt>(random);
                read_objekt(in, *o, i == 0);
                // max_sector starts at 0, so sectors 2, -1 and 5 give 5, and a level with only
                // negative sectors keeps 0.
                if (o->sector > g.max_sector) g.max_sector = o->sector;
                return o;
            });
            if (g.objekte.empty())
                throw Error("\"" + in.name() +
                            "\" holds no objects: the player object is missing.");
            break;
        case GameSection::lichter:
            read_list(in, kLightRecord, "lights", g.lichter, [&](int32_t) {
                auto l = std::make_unique<TLicht>();
                read_record(in, *l, kLichtFields);
                return l;
            });
            break;
        case GameSection::main_light:
            // The light section holds one record more than its count.
            read_record(in, g.main_light, kLichtFields);
            break;
        case GameSection::texturen:
            read_list(in, kMaterialRecord, "materials", g.texturen, [&](int32_t) {
                auto t = std::make_unique<TTexture>();
                read_record(in, *t, kTextureFields);
                return t;
            });
            break;
        case GameSection::animationen:
            read_list(in, kAnimationRecord, "animations", g.animationen, [&](int32_t) {
                auto a = std::make_unique<TAnimation>(random);
                read_record(in, *a, kAnimationFields);
                return a;
            });
            break;
        case GameSection::skripte:
            read_list(in, kScriptRecord, "scripts", g.skripte, [&](int32_t) {
                auto s = std::make_unique<TSkript>();
                read_record(in, *s, kSkriptFields);
                return s;
            });
            break;
        case GameSection::sounds:
            read_list(in, kSoundRecord, "sounds", g.sounds, [&](int32_t) {
                SoundEntry e;
                read_record(in, e, kSoundFields);
                return e;
            });
            break;
        case GameSection::foggers: {
            read_list(in, kFogRecord, "fog volumes", g.foggers, [&](int32_t) {
                auto f = std::make_unique<TFogger>(random);
                read_record(in, *f, kFoggerFields);
                return f;
            });
            // Likewise the fog section: its extra last record is read and dropped.
            TFogger dropped(random);
            // The line sets follow directly, so without this read they would begin 40 bytes too
            // early, inside the extra record.
            read_record(in, dropped, kFoggerFields);
            break;
        }
        case GameSection::lines:
            read_list(in, kLineRecord, "line sets", g.lines, [&](int32_t) {
                auto l = std::make_unique<TLine>();
                read_record(in, *l, kLineFields);
                return l;
            });
            break;
    }
}

}  // namespace

GameFile read_game_file(const std::string& path, Random& random) {
    BinaryReader in = BinaryReader::open_file(path);
    return read_game_file(in, random);
}

GameFile read_game_file(BinaryReader& in, Random& random) {
    GameFile g;
    // Three doubles, 24 bytes, stand ahead of the first section's count.
    for (double& v : g.clear_color) v = in.f64("background colour");
    for (const GameSection section : kGameSections) read_section(in, random, section, g);
    return g;
}

}  // namespace umo
