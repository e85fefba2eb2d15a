/*
 * Turns loaded game data into JSON and writes that JSON as text. Tables of fields drive most of
 * it: record walks a table, and ValueJson picks the conversion for each member from its C++ type
 * and its storage tag. game_file_json does this section by section and afterwards puts names in
 * place of the material and parent indexes, which needs the whole game file. The builders only
 * make values; how they are laid out as text is decided in write_level_json alone.
 */
#include <type_traits>

#include "scene/game_sections.h"
#include "scene/record_layouts.h"
#include "tools/level_json.h"
#include "tools/record_refs.h"
#include "tools/script_json.h"

namespace umo {

namespace {

// Integers are widened to int64_t, so an element stored as a byte or a short still goes out as a
// plain number.
template <class T>
Json number(T v) {
    if constexpr (std::is_floating_point_v<T>) {
        return json_double(v);
    } else {
        return static_cast<int64_t>(v);
    }
}

template <class Seq>
Json numbers(const Seq& values) {
    Json a = Json::array();
    for (const auto& v : values) a.push_back(number(v));
    return a;
}

// A flag as true or false, or as the byte the file held when it was neither.
Json flag(FileBool f) {
    if (f.byte <= 1) return f.byte == 1;
    return f.byte;
}

Json point(const realo& p) {
    return Json::array({json_double(p.x), json_double(p.y), json_double(p.z)});
}

Json points(const std::vector<realo>& list) {
    Json a = Json::array();
    for (const auto& p : list) a.push_back(point(p));
    return a;
}

// Three levels deep: a list of frames, each a list of points, each an array of x, y and z.
Json frames(const std::vector<std::vector<realo>>& f) {
    Json a = Json::array();
    for (const auto& frame : f) a.push_back(points(frame));
    return a;
}

template <class Seq>
Json rows(const Seq& list) {
    Json a = Json::array();
    for (const auto& row : list) a.push_back(numbers(row));
    return a;
}

Json faces(const std::vector<Face>& list) {
    Json a = Json::array();
    for (const auto& face : list) {
        Json f = Json::array();
        // A corner is the array point, s, t. The point number is written as it is stored, which
        // for a mesh from the OBJ import counts from 1.
        for (const auto& c : face) f.push_back(Json::array({c.point, c.s, c.t}));
        a.push_back(std::move(f));
    }
    return a;
}

// The JSON of each field encoding: flags as true or false, doubles as
// json_double writes them, lists and fixed arrays as arrays.
struct ValueJson {
    const GameFile* game = nullptr;  // what script targets are named by

    // The general case. The overloads below for arrays and lists are closer matches and win over
    // it, so a new list type needs its own overload to get the conversions used here for its
    // elements.
    template <class T, class How>
    Json operator()(const T& v, How) const {
        if constexpr (std::is_same_v<T, FileBool>) {
            return flag(v);
        } else if constexpr (std::is_same_v<T, double>) {
            return json_double(v);
        } else {
            return v;
        }
    }
    template <class T, size_t N, class How>
    Json operator()(const std::array<T, N>& v, How) const {
        return numbers(v);
    }
    Json operator()(const std::vector<realo>& v, stored::AsType) const { return points(v); }
    Json operator()(const std::vector<Face>& v, stored::AsType) const { return faces(v); }
    Json operator()(const std::vector<int32_t>& v, stored::AsType) const { return numbers(v); }
    Json operator()(const std::vector<std::vector<realo>>& v, stored::AsType) const {
        return frames(v);
    }
    template <class T, size_t N, class How>
    Json operator()(const std::vector<std::array<T, N>>& v, How) const {
        return rows(v);
    }
    // Dereferences game, so a table with a script field has to be written with a ValueJson whose
    // game is set. The default one serves the other tables.
    Json operator()(const std::vector<Instruction>& v, stored::Script) const {
        Json code = Json::array();
        for (const Instruction& ins : v) code.push_back(instruction_json(ins, *game));
        return code;
    }
};

// A record's fields in the table's order, those the file does not hold among them.
template <class R, class Table>
Json record(const R& r, const Table& table, const ValueJson& value = {}) {
    Json j;
    for_each_field(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        // The Storage object carries no data of interest; its type selects the overload, so the
        // table decides how a member is written.
        j[std::string(f.key)] = value(r.*f.member, typename F::Storage{});
    });
    return j;
}

template <class T, class F>
Json list(const std::vector<std::unique_ptr<T>>& v, F f) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(f(*item));
    return a;
}

// An object's material and parent by name and index, as scripts name their
// records, so that build follows a record that moved; by the index alone
// where there is no name.
void name_references(const GameFile& g, Json& objekte) {
    // Both registries are built once, before the loop, and serve all the objects.
    const Registry materials = material_registry(g);
    const Registry objects = object_registry(g);
    const auto ref = [](const Registry& r, int32_t index) {
        Json j = record_json(r, index);
        return j.contains("name") ? j : Json(index);
    };
    // Entry i of objekte must be the JSON of g.objekte[i], so this runs on the freshly filled
    // list, before anything reorders it. What stood under these two keys is replaced.
    for (size_t i = 0; i < g.objekte.size(); ++i) {
        objekte[i]["texture"] = ref(materials, g.objekte[i]->texture);
        objekte[i]["parent"] = ref(objects, g.objekte[i]->parent);
    }
}

}  // namespace

Json game_file_json(const GameFile& g) {
    // For lists that hold their records by pointer. The result keeps the order of the list, so a
    // position in the JSON is the record's index.
    const auto records = [](const auto& v, const auto& table, const ValueJson& value = {}) {
        Json a = Json::array();
        for (const auto& r : v) a.push_back(record(*r, table, value));
        return a;
    };
    Json j;
    j["clear_color"] = numbers(g.clear_color);
    for (const GameSection section : kGameSections) {
        // This creates the key, so the sections appear in the order of kGameSections. The
        // reference is used only within this turn of the loop, before the next key is added.
        Json& out = j[std::string(section_key(section))];
        switch (section) {
            case GameSection::objekte:
                out = records(g.objekte, kObjektFields);
                name_references(g, out);
                break;
            case GameSection::lichter:
                out = records(g.lichter, kLichtFields);
                break;
            case GameSection::main_light:
                out = record(g.main_light, kLichtFields);
                break;
            case GameSection::texturen:
                out = records(g.texturen, kTextureFields);
                break;
            case GameSection::animationen:
                out = records(g.animationen, kAnimationFields);
                break;
            case GameSection::skripte:
                // Only scripts get the game file, as their instructions name other records.
                out = records(g.skripte, kSkriptFields, ValueJson{&g});
                break;
            case GameSection::sounds:
                out = Json::array();
                // Sounds are held by value, so the records helper, which dereferences its items,
                // does not fit.
                for (const auto& s : g.sounds) out.push_back(record(s, kSoundFields));
                break;
            case GameSection::foggers:
                out = records(g.foggers, kFoggerFields);
                break;
            case GameSection::lines:
                out = records(g.lines, kLineFields);
                break;
        }
    }
    j["max_sector"] = g.max_sector;
    return j;
}

Json object_file_json(const TObjekt& o) {
    return record(o, kObjectFileFields);
}

// Writes only the points and the faces; the normals are left out.
Json obj_import_json(const TObjekt& o) {
    Json j;
    j["punkte"] = points(o.punkte);
    j["flache"] = faces(o.flache);
    return j;
}

Json animation_file_json(const TAnimation& a) {
    return record(a, kAnimationFileFields);
}

void write_level_json(std::ostream& out, const Json& j) {
    write_json(out, j, [](const Json& v, size_t depth, std::string_view key) {
        if (key == "code") return true;
        if (depth == 0) return true;
        if (depth != 1) return false;
        // A list directly under the root is judged by its first element: objekte starts with an
        // object and gives true, clear_color starts with a number and gives false. front() needs a
        // list that has an element.
        return v.is_object() || v.front().is_structured();
    });
}

}  // namespace umo
