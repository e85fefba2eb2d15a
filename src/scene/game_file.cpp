/*
 * Reads a game file front to back into a GameFile: background colour, objects, lights, materials,
 * animations, scripts, sounds, fog volumes, line sets. Each section is a count followed by its
 * records, and the count is read with the smallest size a record can have. No marker is read
 * between sections, so the order of the blocks here is the file format itself: moving a block or
 * misreading a field shifts everything after it. The path overload only opens the file and hands
 * its reader on.
 */
#include "scene/game_file.h"

#include "core/binary_reader.h"
#include "core/error.h"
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
constexpr size_t kLineRecord = record_size(kLineFields);

void read_objekt(BinaryReader& in, TObjekt& o, bool is_player) {
    read_record(in, o, kObjektFields);
    // The player's x and z are stored with the opposite sign: a stored (3, 1, -2) becomes (-3, 1,
    // 2). Height and rotation stay as read.
    if (is_player) {
        o.pos[0] = -o.pos[0];
        o.pos[2] = -o.pos[2];
    }
}

}  // namespace

GameFile read_game_file(const std::string& path, Random& random) {
    BinaryReader in = BinaryReader::open_file(path);
    return read_game_file(in, random);
}

GameFile read_game_file(BinaryReader& in, Random& random) {
    GameFile g;
    for (double& v : g.clear_color) v = in.f64("background colour");

    const int32_t objects = in.count(kObjectRecord, "objects");
    if (objects == 0)
        throw Error("\"" + in.name() + "\" holds no objects: the player object is missing.");
    g.objekte.reserve(static_cast<size_t>(objects));
    for (int32_t i = 0; i < objects; ++i) {
        // Making the object draws from random for its default name, so the number of records also
        // decides where the random sequence stands afterwards.
        auto o = std::make_unique<TObjekt>(random);
        read_objekt(in, *o, i == 0);
        // max_sector starts at 0, so a level with only negative sectors still reports 0.
        if (o->sector > g.max_sector) g.max_sector = o->sector;
        g.objekte.push_back(std::move(o));
    }

    // The light section holds one record more than its count: the main light.
    const int32_t lights = in.count(kLightRecord, "lights");
    for (int32_t i = 0; i < lights; ++i) {
        auto l = std::make_unique<TLicht>();
        read_record(in, *l, kLichtFields);
        g.lichter.push_back(std::move(l));
    }
    read_record(in, g.main_light, kLichtFields);

    const int32_t materials = in.count(kMaterialRecord, "materials");
    for (int32_t i = 0; i < materials; ++i) {
        auto t = std::make_unique<TTexture>();
        read_record(in, *t, kTextureFields);
        g.texturen.push_back(std::move(t));
    }

    const int32_t animations = in.count(kAnimationRecord, "animations");
    for (int32_t i = 0; i < animations; ++i) {
        auto a = std::make_unique<TAnimation>(random);
        read_record(in, *a, kAnimationFields);
        g.animationen.push_back(std::move(a));
    }

    const int32_t scripts = in.count(kScriptRecord, "scripts");
    for (int32_t i = 0; i < scripts; ++i) {
        auto s = std::make_unique<TSkript>();
        read_record(in, *s, kSkriptFields);
        g.skripte.push_back(std::move(s));
    }

    const int32_t sounds = in.count(kSoundRecord, "sounds");
    for (int32_t i = 0; i < sounds; ++i) {
        SoundEntry e;
        read_record(in, e, kSoundFields);
        g.sounds.push_back(std::move(e));
    }

    // Likewise the fog section: its extra last record is read and dropped.
    const int32_t fogs = in.count(kFogRecord, "fog volumes");
    // With a count of 2 this reads three records and keeps two; with 0 it still reads one, without
    // which the line sets would be read from the wrong place.
    for (int32_t i = 0; i <= fogs; ++i) {
        auto f = std::make_unique<TFogger>(random);
        read_record(in, *f, kFoggerFields);
        if (i < fogs) g.foggers.push_back(std::move(f));
    }

    const int32_t line_sets = in.count(kLineRecord, "line sets");
    for (int32_t i = 0; i < line_sets; ++i) {
        auto l = std::make_unique<TLine>();
        read_record(in, *l, kLineFields);
        g.lines.push_back(std::move(l));
    }
    return g;
}

}  // namespace umo
