#include "scene/game_file.h"

#include "core/binary_reader.h"
#include "core/error.h"
#include "scene/mesh_block.h"

namespace umo {

namespace {

// Smallest record sizes, so that a count can be checked against what is left.
constexpr size_t kObjectRecord = 340;
constexpr size_t kLightRecord = 322;
constexpr size_t kMaterialRecord = 1027;
constexpr size_t kAnimationRecord = 559;
constexpr size_t kScriptRecord = 4;
constexpr size_t kSoundRecord = 512;
constexpr size_t kFogRecord = 40;
constexpr size_t kLineRecord = 15;

void read_objekt(BinaryReader& in, TObjekt& o, bool is_player) {
    for (double& v : o.pos) v = in.f64("object position");
    if (is_player) {
        o.pos[0] = -o.pos[0];
        o.pos[2] = -o.pos[2];
    }
    o.texture = in.i32("object material index");
    o.name = in.text256("object name");
    o.sector = in.i32("object sector");
    o.visible = in.boolean("object flags");
    o.boden = in.boolean("object flags");
    o.solid = in.boolean("object flags");
    o.parent = in.i32("object parent index");
    o.culling = in.boolean("object flags");
    o.light = in.boolean("object flags");
    o.wall = in.boolean("object flags");
    o.listed = in.boolean("object flags");
    o.startpos = in.boolean("object flags");
    read_mesh_block(in, o);
}

void read_licht(BinaryReader& in, TLicht& l) {
    l.name = in.text256("light name");
    l.sektion = in.i32("light section");
    l.cutoff = in.i32("light cut-off");
    l.winkel = in.i32("light exponent");
    l.spot = in.boolean("light flags");
    l.enabled = in.boolean("light flags");
    for (double& v : l.pos) v = in.f64("light position");
    in.bytes(l.color.data(), 4, "light colour");
}

void read_texture(BinaryReader& in, TTexture& t) {
    t.bump = in.boolean("material flags");
    t.spec = in.boolean("material flags");
    t.def = in.boolean("material flags");
    t.name = in.text256("material name");
    t.pfad1 = in.text256("material image path");
    t.pfad2 = in.text256("material image path");
    t.pfad3 = in.text256("material image path");
}

void read_animation(BinaryReader& in, TAnimation& a) {
    a.name = in.text256("animation name");
    a.objekt = in.text256("animation target name");
    a.art = in.i32("animation kind");
    a.frame = in.i32("animation frame");
    a.startframe = in.i32("animation start");
    a.endframe = in.i32("animation end");
    a.active = in.boolean("animation flags");
    a.pingpong = in.boolean("animation flags");
    a.always = in.boolean("animation flags");
    const int32_t k = in.count(144, "animation transform keys");
    a.pos.resize(static_cast<size_t>(k));
    for (auto& key : a.pos) {
        for (double& v : key) {
            v = in.f64("animation transform keys");
            in.skip(16, "animation transform keys");
        }
    }
    const int32_t c = in.count(6, "animation colour keys");
    a.color.resize(static_cast<size_t>(c));
    for (auto& key : a.color) {
        in.bytes(key.data(), 4, "animation colour keys");
        in.skip(2, "animation colour keys");
    }
    read_ints(in, a.keys, "animation key times");
    read_ints(in, a.fade, "animation easings");
    read_frames(in, a.punkte, "animation point frames");
    read_frames(in, a.fnormals, "animation face-normal frames");
    read_frames(in, a.normals, "animation vertex-normal frames");
}

void read_skript(BinaryReader& in, TSkript& s) {
    const int32_t m = in.count(20, "script instructions");
    s.code.resize(static_cast<size_t>(m));
    for (auto& ins : s.code) {
        for (int32_t& v : ins) v = in.i32("script instructions");
    }
}

void read_fogger(BinaryReader& in, TFogger& f) {
    f.start = in.i32("fog start");
    f.ende = in.i32("fog end");
    for (double& v : f.pos) v = in.f64("fog centre");
    in.bytes(f.color.data(), 4, "fog colour");
    in.bytes(f.fogcol.data(), 4, "fog colour");
}

void read_line(BinaryReader& in, TLine& l) {
    l.dicke = in.i32("line thickness");
    read_points(in, l.punkte, "line points");
    const int32_t s = in.count(8, "line segments");
    l.lines.resize(static_cast<size_t>(s));
    for (auto& seg : l.lines) {
        seg[0] = in.i32("line segments");
        seg[1] = in.i32("line segments");
    }
    in.bytes(l.color.data(), 3, "line colour");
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
        auto o = std::make_unique<TObjekt>(random);
        read_objekt(in, *o, i == 0);
        if (o->sector > g.max_sector) g.max_sector = o->sector;
        g.objekte.push_back(std::move(o));
    }

    // The light section holds one record more than its count: the main light.
    const int32_t lights = in.count(kLightRecord, "lights");
    for (int32_t i = 0; i < lights; ++i) {
        auto l = std::make_unique<TLicht>();
        read_licht(in, *l);
        g.lichter.push_back(std::move(l));
    }
    read_licht(in, g.main_light);

    const int32_t materials = in.count(kMaterialRecord, "materials");
    for (int32_t i = 0; i < materials; ++i) {
        auto t = std::make_unique<TTexture>();
        read_texture(in, *t);
        g.texturen.push_back(std::move(t));
    }

    const int32_t animations = in.count(kAnimationRecord, "animations");
    for (int32_t i = 0; i < animations; ++i) {
        auto a = std::make_unique<TAnimation>(random);
        read_animation(in, *a);
        g.animationen.push_back(std::move(a));
    }

    const int32_t scripts = in.count(kScriptRecord, "scripts");
    for (int32_t i = 0; i < scripts; ++i) {
        auto s = std::make_unique<TSkript>();
        read_skript(in, *s);
        g.skripte.push_back(std::move(s));
    }

    const int32_t sounds = in.count(kSoundRecord, "sounds");
    for (int32_t i = 0; i < sounds; ++i) {
        SoundEntry e;
        e.ort = in.text256("sound path");
        e.parent = in.text256("sound owner name");
        g.sounds.push_back(std::move(e));
    }

    // Likewise the fog section: its extra last record is read and dropped.
    const int32_t fogs = in.count(kFogRecord, "fog volumes");
    for (int32_t i = 0; i <= fogs; ++i) {
        auto f = std::make_unique<TFogger>(random);
        read_fogger(in, *f);
        if (i < fogs) g.foggers.push_back(std::move(f));
    }

    const int32_t line_sets = in.count(kLineRecord, "line sets");
    for (int32_t i = 0; i < line_sets; ++i) {
        auto l = std::make_unique<TLine>();
        read_line(in, *l);
        g.lines.push_back(std::move(l));
    }
    return g;
}

}  // namespace umo
