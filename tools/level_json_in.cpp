#include <cmath>
#include <filesystem>

#include "core/error.h"
#include "core/random.h"
#include "level_json.h"
#include "mesh_file.h"
#include "script_json.h"

namespace umo {

namespace {

template <size_t N>
std::array<double, N> reals(const JsonIn& j) {
    j.expect_size(N);
    std::array<double, N> a{};
    for (size_t i = 0; i < N; ++i) a[i] = j[i].real();
    return a;
}

Color4 color4(const JsonIn& j) {
    if (!j.is_array_of(4)) j.fail("a colour [r, g, b, a] of bytes");
    return {j[0].byte(), j[1].byte(), j[2].byte(), j[3].byte()};
}

realo point(const JsonIn& j) {
    if (!j.is_array_of(3)) j.fail("a point [x, y, z]");
    return {j[0].real(), j[1].real(), j[2].real()};
}

std::vector<realo> points(const JsonIn& j) {
    std::vector<realo> v(j.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = point(j[i]);
    return v;
}

std::vector<std::vector<realo>> frames(const JsonIn& j) {
    std::vector<std::vector<realo>> v(j.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = points(j[i]);
    return v;
}

std::vector<int32_t> ints(const JsonIn& j) {
    std::vector<int32_t> v(j.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = j[i].i32();
    return v;
}

Corner corner(const JsonIn& j) {
    if (!j.is_array_of(3)) j.fail("a corner [point, s, t]");
    return {j[0].i32(), j[1].i32(), j[2].i32()};
}

std::vector<Face> faces(const JsonIn& j) {
    std::vector<Face> v(j.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const JsonIn f = j[i];
        if (!f.is_array_of(3)) f.fail("a face of three corners");
        v[i] = {corner(f[0]), corner(f[1]), corner(f[2])};
    }
    return v;
}

void read_mesh(const JsonIn& j, TObjekt& o) {
    o.punkte = points(j.field("punkte"));
    o.normals = points(j.field("normals"));
    o.flachnormals = points(j.field("flachnormals"));
    o.flache = faces(j.field("flache"));
}

// A field the JSON may leave out, with the record's default then.
void optional_flag(const JsonIn& j, std::string_view key, FileBool& flag) {
    if (j.has(key)) flag = j.field(key).boolean();
}

// An object whose mesh comes from a file beside the JSON; everything else is
// the JSON's, each left-out field the record's default. scale multiplies the
// mesh's points, the one place it is applied.
std::unique_ptr<TObjekt> mesh_objekt(const JsonIn& j, Random& random, const JsonContext& context) {
    j.expect_fields({"mesh", "name", "pos", "texture", "scale", "parent", "sector", "solid",
                     "culling", "visible", "boden", "light", "wall", "listed", "startpos"});
    auto o = std::make_unique<TObjekt>(random);
    const double scale = j.has("scale") ? j.field("scale").real() : 1.0;
    if (!(scale > 0) || !std::isfinite(scale)) j.field("scale").fail("a factor greater than 0");
    const JsonIn mesh = j.field("mesh");
    const std::string file = (std::filesystem::path(context.folder) / mesh.text()).string();
    try {
        load_mesh_file(file, scale, *o, context.notes);
    } catch (const Error& e) {
        mesh.refuse(e.what());
    }
    o->pos = reals<6>(j.field("pos"));
    o->texture = j.field("texture").i32();
    o->name = j.field("name").text();
    if (j.has("parent")) o->parent = j.field("parent").i32();
    if (j.has("sector")) o->sector = j.field("sector").i32();
    const std::pair<std::string_view, FileBool*> flags[] = {
        {"solid", &o->solid},   {"culling", &o->culling},  {"visible", &o->visible},
        {"boden", &o->boden},   {"light", &o->light},      {"wall", &o->wall},
        {"listed", &o->listed}, {"startpos", &o->startpos}};
    for (const auto& [key, flag] : flags) optional_flag(j, key, *flag);
    return o;
}

std::unique_ptr<TObjekt> objekt(const JsonIn& j, Random& random, const JsonContext& context) {
    if (j.has("mesh")) return mesh_objekt(j, random, context);
    j.expect_fields({"pos", "punkte", "normals", "flachnormals", "flache", "texture", "parent",
                     "sector", "name", "solid", "culling", "visible", "boden", "light", "wall",
                     "listed", "startpos",
                     // shown by dump, not stored in the file
                     "list", "hp", "startframe", "stage", "scale", "mz", "altx", "alty", "jump",
                     "jumpimp", "enabled", "complete", "hit"});
    auto o = std::make_unique<TObjekt>(random);
    o->pos = reals<6>(j.field("pos"));
    read_mesh(j, *o);
    o->texture = j.field("texture").i32();
    o->parent = j.field("parent").i32();
    o->sector = j.field("sector").i32();
    o->name = j.field("name").text();
    o->solid = j.field("solid").boolean();
    o->culling = j.field("culling").boolean();
    o->visible = j.field("visible").boolean();
    o->boden = j.field("boden").boolean();
    o->light = j.field("light").boolean();
    o->wall = j.field("wall").boolean();
    o->listed = j.field("listed").boolean();
    o->startpos = j.field("startpos").boolean();
    return o;
}

TLicht licht(const JsonIn& j) {
    j.expect_fields({"pos", "color", "sektion", "cutoff", "winkel", "enabled", "spot", "name"});
    TLicht l;
    l.pos = reals<6>(j.field("pos"));
    l.color = color4(j.field("color"));
    l.sektion = j.field("sektion").i32();
    l.cutoff = j.field("cutoff").i32();
    l.winkel = j.field("winkel").i32();
    l.enabled = j.field("enabled").boolean();
    l.spot = j.field("spot").boolean();
    l.name = j.field("name").text();
    return l;
}

std::unique_ptr<TTexture> texture(const JsonIn& j) {
    j.expect_fields({"def", "spec", "bump", "name", "pfad1", "pfad2", "pfad3", "tex", "active"});
    auto t = std::make_unique<TTexture>();
    t->def = j.field("def").boolean();
    t->spec = j.field("spec").boolean();
    t->bump = j.field("bump").boolean();
    t->name = j.field("name").text();
    t->pfad1 = j.field("pfad1").text();
    t->pfad2 = j.field("pfad2").text();
    t->pfad3 = j.field("pfad3").text();
    return t;
}

void read_animation_fields(const JsonIn& j, TAnimation& a) {
    const JsonIn keys = j.field("pos");
    a.pos.resize(keys.size());
    for (size_t i = 0; i < a.pos.size(); ++i) a.pos[i] = reals<6>(keys[i]);
    a.punkte = frames(j.field("punkte"));
    a.fnormals = frames(j.field("fnormals"));
    a.normals = frames(j.field("normals"));
    const JsonIn colors = j.field("color");
    a.color.resize(colors.size());
    for (size_t i = 0; i < a.color.size(); ++i) a.color[i] = color4(colors[i]);
    a.keys = ints(j.field("keys"));
    a.fade = ints(j.field("fade"));
    a.art = j.field("art").i32();
    a.frame = j.field("frame").i32();
    a.startframe = j.field("startframe").i32();
    a.endframe = j.field("endframe").i32();
    a.always = j.field("always").boolean();
    a.pingpong = j.field("pingpong").boolean();
}

// Both animation records; the game file's adds name, target and running flag.
constexpr std::string_view kAnimationFields[] = {
    "pos", "punkte", "fnormals",   "normals",  "color",  "keys",    "fade",
    "art", "frame",  "startframe", "endframe", "always", "pingpong"};

std::unique_ptr<TAnimation> game_animation(const JsonIn& j, Random& random) {
    j.expect_fields({"name", "objekt", "active", "ispingpong"}, kAnimationFields);
    auto a = std::make_unique<TAnimation>(random);
    read_animation_fields(j, *a);
    a->name = j.field("name").text();
    a->objekt = j.field("objekt").text();
    a->active = j.field("active").boolean();
    return a;
}

std::unique_ptr<TSkript> skript(const JsonIn& j, const GameFile& g,
                                std::vector<std::string>* notes) {
    j.expect_fields({"code"});
    const JsonIn code = j.field("code");
    auto s = std::make_unique<TSkript>();
    s->code.resize(code.size());
    for (size_t i = 0; i < s->code.size(); ++i) {
        s->code[i] = instruction_from_json(code[i], g, notes);
    }
    return s;
}

SoundEntry sound(const JsonIn& j) {
    j.expect_fields({"ort", "parent"});
    return {j.field("ort").text(), j.field("parent").text()};
}

std::unique_ptr<TFogger> fogger(const JsonIn& j, Random& random) {
    j.expect_fields({"pos", "color", "fogcol", "start", "ende"});
    auto f = std::make_unique<TFogger>(random);
    f->pos = reals<3>(j.field("pos"));
    f->color = color4(j.field("color"));
    f->fogcol = color4(j.field("fogcol"));
    f->start = j.field("start").i32();
    f->ende = j.field("ende").i32();
    return f;
}

std::unique_ptr<TLine> line(const JsonIn& j) {
    j.expect_fields({"punkte", "lines", "color", "dicke"});
    auto l = std::make_unique<TLine>();
    l->punkte = points(j.field("punkte"));
    const JsonIn segments = j.field("lines");
    l->lines.resize(segments.size());
    for (size_t i = 0; i < l->lines.size(); ++i) {
        const JsonIn s = segments[i];
        if (!s.is_array_of(2)) s.fail("a segment [from, to]");
        l->lines[i] = {s[0].i32(), s[1].i32()};
    }
    // The file keeps red, green and blue; the fourth byte is always read as 0.
    l->color = color4(j.field("color"));
    l->color[3] = 0;
    l->dicke = j.field("dicke").i32();
    return l;
}

template <class T, class F>
std::vector<T> list(const JsonIn& j, F f) {
    std::vector<T> v;
    const size_t n = j.size();
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) v.push_back(f(j[i]));
    return v;
}

}  // namespace

GameFile game_file_from_json(const JsonIn& j, Random& random, const JsonContext& context) {
    j.expect_fields({"clear_color", "objekte", "lichter", "main_light", "texturen", "animationen",
                     "skripte", "sounds", "foggers", "lines", "max_sector"});
    GameFile g;
    g.clear_color = reals<3>(j.field("clear_color"));
    g.objekte = list<std::unique_ptr<TObjekt>>(
        j.field("objekte"), [&](const JsonIn& o) { return objekt(o, random, context); });
    if (g.objekte.empty()) j.field("objekte").fail("at least the player object");
    g.lichter = list<std::unique_ptr<TLicht>>(
        j.field("lichter"), [](const JsonIn& l) { return std::make_unique<TLicht>(licht(l)); });
    g.main_light = licht(j.field("main_light"));
    g.texturen = list<std::unique_ptr<TTexture>>(j.field("texturen"), texture);
    g.animationen = list<std::unique_ptr<TAnimation>>(
        j.field("animationen"), [&](const JsonIn& a) { return game_animation(a, random); });
    g.sounds = list<SoundEntry>(j.field("sounds"), sound);
    // After the records the scripts name.
    g.skripte = list<std::unique_ptr<TSkript>>(
        j.field("skripte"), [&](const JsonIn& s) { return skript(s, g, context.notes); });
    g.foggers = list<std::unique_ptr<TFogger>>(j.field("foggers"),
                                               [&](const JsonIn& f) { return fogger(f, random); });
    g.lines = list<std::unique_ptr<TLine>>(j.field("lines"), line);
    return g;
}

TObjekt object_file_from_json(const JsonIn& j, Random& random) {
    j.expect_fields({"pos", "texture", "punkte", "normals", "flachnormals", "flache"});
    TObjekt o(random);
    o.pos = reals<6>(j.field("pos"));
    o.texture = j.field("texture").i32();
    read_mesh(j, o);
    return o;
}

TObjekt obj_import_from_json(const JsonIn& j, Random& random) {
    j.expect_fields({"punkte", "flache"});
    TObjekt o(random);
    o.punkte = points(j.field("punkte"));
    o.flache = faces(j.field("flache"));
    return o;
}

TAnimation animation_file_from_json(const JsonIn& j, Random& random) {
    j.expect_fields({}, kAnimationFields);
    TAnimation a(random);
    read_animation_fields(j, a);
    return a;
}

}  // namespace umo
