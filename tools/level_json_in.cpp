#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

#include "core/error.h"
#include "core/paths.h"
#include "core/random.h"
#include "scene/game_sections.h"
#include "scene/record_layouts.h"
#include "tools/level_json.h"
#include "tools/mesh_file.h"
#include "tools/record_refs.h"
#include "tools/script_json.h"

namespace umo {

namespace {

template <size_t N>
std::array<double, N> reals(const JsonIn& j) {
    // The size is settled before the loop, so a list of the wrong length is refused instead of
    // being cut or padded with zeros.
    j.expect_size(N);
    std::array<double, N> a{};
    for (size_t i = 0; i < N; ++i) a[i] = j[i].real();
    return a;
}

Color4 color4(const JsonIn& j) {
    // The shape is tested before any element is read, so the message describes the whole colour
    // and not one missing number.
    if (!j.is_array_of(4)) j.fail("a colour [r, g, b, a] of bytes");
    return {j[0].byte(), j[1].byte(), j[2].byte(), j[3].byte()};
}

realo point(const JsonIn& j) {
    if (!j.is_array_of(3)) j.fail("a point [x, y, z]");
    return {j[0].real(), j[1].real(), j[2].real()};
}

std::vector<realo> points(const JsonIn& j) {
    // The result is sized from the JSON first, so an empty list gives an empty vector and element
    // i stays at index i. Faces refer to points by position, which makes this order matter.
    std::vector<realo> v(j.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = point(j[i]);
    return v;
}

std::vector<std::vector<realo>> frames(const JsonIn& j) {
    // One inner list for each frame. The frames' lengths are not compared with each other here.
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
        // Polygons are not split here: a face of four corners is refused, and the failure is
        // raised on that element, not on the whole list.
        if (!f.is_array_of(3)) f.fail("a face of three corners");
        v[i] = {corner(f[0]), corner(f[1]), corner(f[2])};
    }
    return v;
}

// Reads each field encoding from its JSON, the mirror image of dump's.
struct ValueFromJson {
    // Needed only for script fields, so it may stay null for tables that hold none.
    const GameFile* game = nullptr;  // what script targets are named by
    std::vector<std::string>* notes = nullptr;

    void operator()(const JsonIn& j, int32_t& v, stored::AsType) const { v = j.i32(); }
    void operator()(const JsonIn& j, FileBool& v, stored::AsType) const { v = j.boolean(); }
    void operator()(const JsonIn& j, std::string& v, stored::AsType) const { v = j.text(); }
    template <size_t N>
    void operator()(const JsonIn& j, std::array<double, N>& v, stored::AsType) const {
        v = reals<N>(j);
    }
    void operator()(const JsonIn& j, Color4& v, stored::AsType) const { v = color4(j); }
    // The file keeps red, green and blue; the fourth byte is always read as 0.
    void operator()(const JsonIn& j, Color4& v, stored::Rgb) const {
        // All four numbers must be there and be bytes even though the last is dropped: [255, 128,
        // 0, 255] is stored as 255, 128, 0, 0.
        v = color4(j);
        v[3] = 0;
    }
    void operator()(const JsonIn& j, std::vector<realo>& v, stored::AsType) const { v = points(j); }
    void operator()(const JsonIn& j, std::vector<Face>& v, stored::AsType) const { v = faces(j); }
    void operator()(const JsonIn& j, std::vector<int32_t>& v, stored::AsType) const { v = ints(j); }
    void operator()(const JsonIn& j, std::vector<std::vector<realo>>& v, stored::AsType) const {
        v = frames(j);
    }
    // The tag is left open, so a list of six-number rows is read the same way however the file
    // stores it.
    template <class How>
    void operator()(const JsonIn& j, std::vector<std::array<double, 6>>& v, How) const {
        v.resize(j.size());
        for (size_t i = 0; i < v.size(); ++i) v[i] = reals<6>(j[i]);
    }
    void operator()(const JsonIn& j, std::vector<Color4>& v, stored::AsType) const {
        v.resize(j.size());
        for (size_t i = 0; i < v.size(); ++i) v[i] = color4(j[i]);
    }
    void operator()(const JsonIn& j, std::vector<std::array<int32_t, 2>>& v, stored::AsType) const {
        v.resize(j.size());
        for (size_t i = 0; i < v.size(); ++i) {
            const JsonIn s = j[i];
            // Raised on the segment itself, so the message leads to the bad pair and not to the
            // list around it.
            if (!s.is_array_of(2)) s.fail("a segment [from, to]");
            v[i] = {s[0].i32(), s[1].i32()};
        }
    }
    // game must be set before a script with instructions is read, as it is dereferenced for each
    // one to look up targets by name.
    void operator()(const JsonIn& j, std::vector<Instruction>& v, stored::Script) const {
        v.resize(j.size());
        for (size_t i = 0; i < v.size(); ++i) v[i] = instruction_from_json(j[i], *game, notes);
    }
};

// The fields a document lacks, gathered as it is read so that build tells
// them all at once.
class Missing {
  public:
    // Whether j has key; notes it as missing when not.
    bool has(const JsonIn& j, std::string_view key) {
        if (j.has(key)) return true;
        if (!j.value().is_object()) j.fail("an object");
        paths_.push_back((j.path().empty() ? "" : j.path() + ".") + std::string(key));
        return false;
    }
    // Fails with one line per missing field.
    void fail_if_any() const {
        if (paths_.empty()) return;
        std::string text;
        for (const std::string& p : paths_) text += (text.empty() ? "" : "\n") + p + ": missing";
        throw Error(text);
    }

  private:
    std::vector<std::string> paths_;
};

// Fails on a field that is not the table's.
template <class Table>
void expect_table_fields(const JsonIn& j, const Table& table) {
    // The keys come from the same table that read_record walks, so a field added to the table is
    // accepted without a change here.
    const auto keys = json_keys(table);
    j.expect_fields({}, keys);
}

// An object's material and parent given by name, taken once every record
// they may name has been read.
class References {
  public:
    // Keeps field key of j for later when it names a record by name.
    bool defer(const JsonIn& j, std::string_view key, int32_t& target) {
        if ((key != "texture" && key != "parent") || !j.has(key)) return false;
        const JsonIn field = j.field(key);
        if (field.value().is_number()) return false;
        refs_.push_back({field, &target, key == "parent"});
        return true;
    }
    void resolve(const GameFile& g, std::vector<std::string>* notes) const {
        const Registry materials = material_registry(g);
        const Registry objects = object_registry(g);
        for (const Ref& r : refs_)
            *r.target = record_from_json(r.at, r.parent ? objects : materials, notes);
    }

  private:
    struct Ref {
        JsonIn at;
        int32_t* target;
        bool parent;
    };
    std::vector<Ref> refs_;
};

// Whether a record may leave a field out, which then keeps the record's default.
using Optional = bool (*)(std::string_view key);
bool none_optional(std::string_view) {
    return false;
}

// Reads into r every field of a table that the file holds, in the JSON's
// order; each must be there unless optional says it may be left out. The
// others dump shows are allowed and ignored.
template <class R, class Table>
void read_record(const JsonIn& j, R& r, const Table& table, Missing& missing,
                 const ValueFromJson& value = {}, Optional optional = none_optional,
                 References* refs = nullptr) {
    expect_table_fields(j, table);
    for_each_field(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::in_file) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.*f.member)>, int32_t>) {
                if (refs && refs->defer(j, f.key, r.*f.member)) return;
            }
            if (optional(f.key) ? j.has(f.key) : missing.has(j, f.key))
                value(j.field(f.key), r.*f.member, typename F::Storage{});
        }
    });
}

// The fields every object must give; the others may be left out, each the
// record's default then.
constexpr std::string_view kObjektNeeds[] = {"pos", "texture", "name"};

bool optional_in_objekt(std::string_view key) {
    return std::find(std::begin(kObjektNeeds), std::end(kObjektNeeds), key) ==
           std::end(kObjektNeeds);
}

// The object fields of the file that an object with a mesh file gives: all
// but the mesh lists, in the table's order.
template <class Fn>
void for_each_mesh_objekt_field(Fn&& fn) {
    for_each_field(kObjektFields, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::in_file) {
            bool mesh_list = false;
            for_each_field(kMeshFields, [&](const auto& m) { mesh_list |= m.key == f.key; });
            if (!mesh_list) fn(f);
        }
    });
}

// A mesh path as the level's own paths are taken: backslashes or slashes,
// letter case matched where the exact name is missing, relative to the
// JSON's folder ("..\\models\\boat.obj" is found beside that folder). The
// author's own path may lead out of that folder: its leading ".." go up from
// there, where a path stored in a level stops at the game directory.
std::string mesh_file_path(const std::string& folder, const std::string& stored) {
    std::filesystem::path base = std::filesystem::absolute(folder).lexically_normal();
    if (!base.has_filename()) base = base.parent_path();
    std::string rest = stored;
    while (rest.starts_with("..\\") || rest.starts_with("../")) {
        base = base.parent_path();
        rest.erase(0, 3);
    }
    return resolve_stored_path(base.string(), rest);
}

// An object whose mesh comes from a file beside the JSON; everything else is
// the JSON's. scale multiplies the mesh's points, the one place it is applied.
std::unique_ptr<TObjekt> mesh_objekt(const JsonIn& j, Random& random, const JsonContext& context,
                                     Missing& missing, References& refs) {
    std::vector<std::string_view> known;
    for_each_mesh_objekt_field([&](const auto& f) { known.push_back(f.key); });
    j.expect_fields({"mesh", "scale"}, known);
    auto o = std::make_unique<TObjekt>(random);
    const double scale = j.has("scale") ? j.field("scale").real() : 1.0;
    if (!(scale > 0) || !std::isfinite(scale)) j.field("scale").fail("a factor greater than 0");
    const JsonIn mesh = j.field("mesh");
    const std::string file = mesh_file_path(context.folder, mesh.text());
    try {
        load_mesh_file(file, scale, *o, context.notes);
    } catch (const Error& e) {
        mesh.refuse(e.what());
    }
    const ValueFromJson value;
    for_each_mesh_objekt_field([&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype((*o).*f.member)>, int32_t>) {
            if (refs.defer(j, f.key, (*o).*f.member)) return;
        }
        if (optional_in_objekt(f.key) ? j.has(f.key) : missing.has(j, f.key))
            value(j.field(f.key), (*o).*f.member, typename F::Storage{});
    });
    return o;
}

std::unique_ptr<TObjekt> objekt(const JsonIn& j, Random& random, const JsonContext& context,
                                Missing& missing, References& refs) {
    if (j.has("mesh")) return mesh_objekt(j, random, context, missing, refs);
    auto o = std::make_unique<TObjekt>(random);
    read_record(j, *o, kObjektFields, missing, {}, optional_in_objekt, &refs);
    return o;
}

TLicht licht(const JsonIn& j, Missing& missing) {
    TLicht l;
    read_record(j, l, kLichtFields, missing);
    return l;
}

template <class R, class Table>
std::unique_ptr<R> record(const JsonIn& j, const Table& table, Missing& missing,
                          const ValueFromJson& value = {}) {
    auto r = std::make_unique<R>();
    read_record(j, *r, table, missing, value);
    return r;
}

template <class R, class Table>
std::unique_ptr<R> record(const JsonIn& j, Random& random, const Table& table, Missing& missing) {
    auto r = std::make_unique<R>(random);
    read_record(j, *r, table, missing);
    return r;
}

SoundEntry sound(const JsonIn& j, Missing& missing) {
    SoundEntry e;
    read_record(j, e, kSoundFields, missing);
    return e;
}

// The records of a list of the document; none when it is missing.
template <class T, class F>
std::vector<T> list(const JsonIn& doc, std::string_view key, Missing& missing, F f) {
    std::vector<T> v;
    if (!missing.has(doc, key)) return v;
    const JsonIn j = doc.field(key);
    const size_t n = j.size();
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) v.push_back(f(j[i]));
    return v;
}

}  // namespace

GameFile game_file_from_json(const JsonIn& j, Random& random, const JsonContext& context) {
    std::vector<std::string_view> keys{"clear_color"};
    for (const GameSection section : kGameSections) keys.push_back(section_key(section));
    keys.push_back("max_sector");
    j.expect_fields({}, keys);
    Missing missing;
    GameFile g;
    if (missing.has(j, "clear_color")) g.clear_color = reals<3>(j.field("clear_color"));
    References refs;
    for (const GameSection section : kGameSections) {
        const std::string_view key = section_key(section);
        switch (section) {
            case GameSection::objekte:
                g.objekte = list<std::unique_ptr<TObjekt>>(j, key, missing, [&](const JsonIn& o) {
                    return objekt(o, random, context, missing, refs);
                });
                if (j.has(key) && g.objekte.empty())
                    j.field(key).fail("at least the player object");
                break;
            case GameSection::lichter:
                g.lichter = list<std::unique_ptr<TLicht>>(j, key, missing, [&](const JsonIn& l) {
                    return std::make_unique<TLicht>(licht(l, missing));
                });
                break;
            case GameSection::main_light:
                // The runtime never uses it: a level may leave it out.
                if (j.has(key)) g.main_light = licht(j.field(key), missing);
                break;
            case GameSection::texturen:
                g.texturen = list<std::unique_ptr<TTexture>>(j, key, missing, [&](const JsonIn& t) {
                    return record<TTexture>(t, kTextureFields, missing);
                });
                break;
            case GameSection::animationen:
                g.animationen =
                    list<std::unique_ptr<TAnimation>>(j, key, missing, [&](const JsonIn& a) {
                        return record<TAnimation>(a, random, kAnimationFields, missing);
                    });
                break;
            case GameSection::skripte:
                // Read after the other sections: scripts name the sounds, which come after them.
                break;
            case GameSection::sounds:
                g.sounds = list<SoundEntry>(j, key, missing,
                                            [&](const JsonIn& s) { return sound(s, missing); });
                break;
            case GameSection::foggers:
                g.foggers = list<std::unique_ptr<TFogger>>(j, key, missing, [&](const JsonIn& f) {
                    return record<TFogger>(f, random, kFoggerFields, missing);
                });
                break;
            case GameSection::lines:
                g.lines = list<std::unique_ptr<TLine>>(j, key, missing, [&](const JsonIn& l) {
                    return record<TLine>(l, kLineFields, missing);
                });
                break;
        }
    }
    const ValueFromJson by_name{&g, context.notes};
    try {
        g.skripte = list<std::unique_ptr<TSkript>>(j, "skripte", missing, [&](const JsonIn& s) {
            return record<TSkript>(s, kSkriptFields, missing, by_name);
        });
    } catch (const Error&) {
        // A name that names nothing may be a record's missing field.
        missing.fail_if_any();
        throw;
    }
    try {
        refs.resolve(g, context.notes);
    } catch (const Error&) {
        missing.fail_if_any();
        throw;
    }
    missing.fail_if_any();
    return g;
}

TObjekt object_file_from_json(const JsonIn& j, Random& random) {
    TObjekt o(random);
    Missing missing;
    read_record(j, o, kObjectFileFields, missing);
    missing.fail_if_any();
    return o;
}

TObjekt obj_import_from_json(const JsonIn& j, Random& random) {
    // Only points and faces are accepted; everything else in the object stays as its constructor
    // leaves it.
    j.expect_fields({"punkte", "flache"});
    TObjekt o(random);
    o.punkte = points(j.field("punkte"));
    o.flache = faces(j.field("flache"));
    return o;
}

TAnimation animation_file_from_json(const JsonIn& j, Random& random) {
    TAnimation a(random);
    Missing missing;
    read_record(j, a, kAnimationFileFields, missing);
    missing.fail_if_any();
    return a;
}

}  // namespace umo
