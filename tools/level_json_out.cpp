#include <type_traits>

#include "level_json.h"
#include "script_json.h"

namespace umo {

namespace {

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
        for (const auto& c : face) f.push_back(Json::array({c.point, c.s, c.t}));
        a.push_back(std::move(f));
    }
    return a;
}

void add_mesh(Json& j, const TObjekt& o) {
    j["punkte"] = points(o.punkte);
    j["normals"] = points(o.normals);
    j["flachnormals"] = points(o.flachnormals);
    j["flache"] = faces(o.flache);
}

Json objekt(const TObjekt& o) {
    Json j;
    j["list"] = o.list;
    j["pos"] = numbers(o.pos);
    add_mesh(j, o);
    j["texture"] = o.texture;
    j["parent"] = o.parent;
    j["hp"] = o.hp;
    j["startframe"] = o.startframe;
    j["stage"] = o.stage;
    j["sector"] = o.sector;
    j["name"] = o.name;
    j["scale"] = json_double(o.scale);
    j["mz"] = json_double(o.mz);
    j["altx"] = json_double(o.altx);
    j["alty"] = json_double(o.alty);
    j["jump"] = json_double(o.jump);
    j["jumpimp"] = json_double(o.jumpimp);
    j["solid"] = flag(o.solid);
    j["culling"] = flag(o.culling);
    j["visible"] = flag(o.visible);
    j["enabled"] = o.enabled;
    j["boden"] = flag(o.boden);
    j["light"] = flag(o.light);
    j["wall"] = flag(o.wall);
    j["listed"] = flag(o.listed);
    j["startpos"] = flag(o.startpos);
    j["complete"] = o.complete;
    j["hit"] = o.hit;
    return j;
}

Json licht(const TLicht& l) {
    Json j;
    j["pos"] = numbers(l.pos);
    j["color"] = numbers(l.color);
    j["sektion"] = l.sektion;
    j["cutoff"] = l.cutoff;
    j["winkel"] = l.winkel;
    j["enabled"] = flag(l.enabled);
    j["spot"] = flag(l.spot);
    j["name"] = l.name;
    return j;
}

Json texture(const TTexture& t) {
    Json j;
    j["tex"] = numbers(t.tex);
    j["def"] = flag(t.def);
    j["spec"] = flag(t.spec);
    j["bump"] = flag(t.bump);
    j["active"] = t.active;
    j["name"] = t.name;
    j["pfad1"] = t.pfad1;
    j["pfad2"] = t.pfad2;
    j["pfad3"] = t.pfad3;
    return j;
}

Json animation_fields(const TAnimation& a) {
    Json j;
    j["pos"] = rows(a.pos);
    j["punkte"] = frames(a.punkte);
    j["fnormals"] = frames(a.fnormals);
    j["normals"] = frames(a.normals);
    j["color"] = rows(a.color);
    j["keys"] = numbers(a.keys);
    j["fade"] = numbers(a.fade);
    j["art"] = a.art;
    j["frame"] = a.frame;
    j["startframe"] = a.startframe;
    j["endframe"] = a.endframe;
    j["always"] = flag(a.always);
    j["pingpong"] = flag(a.pingpong);
    return j;
}

Json game_animation(const TAnimation& a) {
    Json j = animation_fields(a);
    j["name"] = a.name;
    j["objekt"] = a.objekt;
    j["active"] = flag(a.active);
    j["ispingpong"] = a.ispingpong;
    return j;
}

Json fogger(const TFogger& f) {
    Json j;
    j["pos"] = numbers(f.pos);
    j["color"] = numbers(f.color);
    j["fogcol"] = numbers(f.fogcol);
    j["start"] = f.start;
    j["ende"] = f.ende;
    return j;
}

Json line(const TLine& l) {
    Json j;
    j["punkte"] = points(l.punkte);
    j["lines"] = rows(l.lines);
    j["color"] = numbers(l.color);
    j["dicke"] = l.dicke;
    return j;
}

template <class T, class F>
Json list(const std::vector<std::unique_ptr<T>>& v, F f) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(f(*item));
    return a;
}

Json skript(const TSkript& s, const GameFile& g) {
    Json code = Json::array();
    for (const Instruction& ins : s.code) code.push_back(instruction_json(ins, g));
    Json j;
    j["code"] = std::move(code);
    return j;
}

Json sounds(const std::vector<SoundEntry>& v) {
    Json a = Json::array();
    for (const auto& s : v) {
        Json j;
        j["ort"] = s.ort;
        j["parent"] = s.parent;
        a.push_back(std::move(j));
    }
    return a;
}

}  // namespace

Json game_file_json(const GameFile& g) {
    Json j;
    j["clear_color"] = numbers(g.clear_color);
    j["objekte"] = list(g.objekte, objekt);
    j["lichter"] = list(g.lichter, licht);
    j["main_light"] = licht(g.main_light);
    j["texturen"] = list(g.texturen, texture);
    j["animationen"] = list(g.animationen, game_animation);
    j["skripte"] = list(g.skripte, [&g](const TSkript& s) { return skript(s, g); });
    j["sounds"] = sounds(g.sounds);
    j["foggers"] = list(g.foggers, fogger);
    j["lines"] = list(g.lines, line);
    j["max_sector"] = g.max_sector;
    return j;
}

Json object_file_json(const TObjekt& o) {
    Json j;
    j["pos"] = numbers(o.pos);
    j["texture"] = o.texture;
    add_mesh(j, o);
    return j;
}

Json obj_import_json(const TObjekt& o) {
    Json j;
    j["punkte"] = points(o.punkte);
    j["flache"] = faces(o.flache);
    return j;
}

Json animation_file_json(const TAnimation& a) {
    return animation_fields(a);
}

void write_level_json(std::ostream& out, const Json& j) {
    write_json(out, j, [](const Json& v, size_t depth, std::string_view key) {
        if (key == "code") return true;
        if (depth == 0) return true;
        if (depth != 1) return false;
        return v.is_object() || v.front().is_structured();
    });
}

}  // namespace umo
