#include <algorithm>
#include <cctype>

#include "commands.h"
#include "core/error.h"
#include "core/random.h"
#include "json_writer.h"
#include "scene/game_file.h"

namespace umo {

namespace {

std::string lower_extension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

void write_point(JsonWriter& j, const realo& p) {
    j.begin_array().value(p.x).value(p.y).value(p.z).end_array();
}

void write_points(JsonWriter& j, std::string_view k, const std::vector<realo>& list) {
    j.key(k).begin_array();
    for (const auto& p : list) write_point(j, p);
    j.end_array();
}

void write_frames(JsonWriter& j, std::string_view k, const std::vector<std::vector<realo>>& f) {
    j.key(k).begin_array();
    for (const auto& frame : f) {
        j.begin_array();
        for (const auto& p : frame) write_point(j, p);
        j.end_array();
    }
    j.end_array();
}

template <class Seq>
void write_numbers(JsonWriter& j, std::string_view k, const Seq& values) {
    j.key(k).begin_array();
    for (const auto& v : values) j.value(v);
    j.end_array();
}

void write_faces(JsonWriter& j, const std::vector<Face>& faces) {
    j.key("flache").begin_array();
    for (const auto& face : faces) {
        j.begin_array();
        for (const auto& c : face) j.begin_array().value(c.point).value(c.s).value(c.t).end_array();
        j.end_array();
    }
    j.end_array();
}

void write_mesh(JsonWriter& j, const TObjekt& o) {
    write_points(j, "punkte", o.punkte);
    write_points(j, "normals", o.normals);
    write_points(j, "flachnormals", o.flachnormals);
    write_faces(j, o.flache);
}

void write_objekt(JsonWriter& j, const TObjekt& o) {
    j.begin_object();
    j.field("list", o.list);
    write_numbers(j, "pos", o.pos);
    write_mesh(j, o);
    j.field("texture", o.texture).field("parent", o.parent).field("hp", o.hp);
    j.field("startframe", o.startframe).field("stage", o.stage).field("sector", o.sector);
    j.field("name", o.name).field("scale", o.scale).field("mz", o.mz).field("altx", o.altx);
    j.field("alty", o.alty).field("jump", o.jump).field("jumpimp", o.jumpimp);
    j.field("solid", o.solid).field("culling", o.culling).field("visible", o.visible);
    j.field("enabled", o.enabled).field("boden", o.boden).field("light", o.light);
    j.field("wall", o.wall).field("listed", o.listed).field("startpos", o.startpos);
    j.field("complete", o.complete).field("hit", o.hit);
    j.end_object();
}

void write_licht(JsonWriter& j, const TLicht& l) {
    j.begin_object();
    write_numbers(j, "pos", l.pos);
    write_numbers(j, "color", l.color);
    j.field("sektion", l.sektion).field("cutoff", l.cutoff).field("winkel", l.winkel);
    j.field("enabled", l.enabled).field("spot", l.spot).field("name", l.name);
    j.end_object();
}

void write_texture(JsonWriter& j, const TTexture& t) {
    j.begin_object();
    write_numbers(j, "tex", t.tex);
    j.field("def", t.def).field("spec", t.spec).field("bump", t.bump).field("active", t.active);
    j.field("name", t.name).field("pfad1", t.pfad1).field("pfad2", t.pfad2);
    j.field("pfad3", t.pfad3);
    j.end_object();
}

// The fields an animation file holds; the game file adds name, objekt and active.
void write_animation_fields(JsonWriter& j, const TAnimation& a) {
    j.key("pos").begin_array();
    for (const auto& key : a.pos) {
        j.begin_array();
        for (double v : key) j.value(v);
        j.end_array();
    }
    j.end_array();
    write_frames(j, "punkte", a.punkte);
    write_frames(j, "fnormals", a.fnormals);
    write_frames(j, "normals", a.normals);
    j.key("color").begin_array();
    for (const auto& c : a.color) {
        j.begin_array();
        for (uint8_t v : c) j.value(v);
        j.end_array();
    }
    j.end_array();
    write_numbers(j, "keys", a.keys);
    write_numbers(j, "fade", a.fade);
    j.field("art", a.art).field("frame", a.frame).field("startframe", a.startframe);
    j.field("endframe", a.endframe).field("always", a.always).field("pingpong", a.pingpong);
}

void write_game_animation(JsonWriter& j, const TAnimation& a) {
    j.begin_object();
    write_animation_fields(j, a);
    j.field("name", a.name).field("objekt", a.objekt).field("active", a.active);
    j.field("ispingpong", a.ispingpong);
    j.end_object();
}

void write_fogger(JsonWriter& j, const TFogger& f) {
    j.begin_object();
    write_numbers(j, "pos", f.pos);
    write_numbers(j, "color", f.color);
    write_numbers(j, "fogcol", f.fogcol);
    j.field("start", f.start).field("ende", f.ende);
    j.end_object();
}

void write_line(JsonWriter& j, const TLine& l) {
    j.begin_object();
    write_points(j, "punkte", l.punkte);
    j.key("lines").begin_array();
    for (const auto& seg : l.lines) j.begin_array().value(seg[0]).value(seg[1]).end_array();
    j.end_array();
    write_numbers(j, "color", l.color);
    j.field("dicke", l.dicke);
    j.end_object();
}

template <class T, class F>
void write_list(JsonWriter& j, std::string_view k, const std::vector<std::unique_ptr<T>>& v, F f) {
    j.key(k).begin_array();
    for (const auto& item : v) f(j, *item);
    j.end_array();
}

void dump_game_file(const std::string& path, std::ostream& out) {
    Random random(0);
    const GameFile g = read_game_file(path, random);
    JsonWriter j(out);
    j.begin_object();
    write_numbers(j, "clear_color", g.clear_color);
    write_list(j, "objekte", g.objekte, write_objekt);
    write_list(j, "lichter", g.lichter, write_licht);
    j.key("main_light");
    write_licht(j, g.main_light);
    write_list(j, "texturen", g.texturen, write_texture);
    write_list(j, "animationen", g.animationen, write_game_animation);
    j.key("skripte").begin_array();
    for (const auto& s : g.skripte) {
        j.begin_object().key("code").begin_array();
        for (const auto& ins : s->code) {
            j.begin_array();
            for (int32_t v : ins) j.value(v);
            j.end_array();
        }
        j.end_array().end_object();
    }
    j.end_array();
    j.key("sounds").begin_array();
    for (const auto& s : g.sounds) j.begin_object().field("ort", s.ort).field("parent", s.parent).end_object();
    j.end_array();
    write_list(j, "foggers", g.foggers, write_fogger);
    write_list(j, "lines", g.lines, write_line);
    j.field("max_sector", g.max_sector);
    j.end_object();
}

void dump_object_file(const std::string& path, std::ostream& out, bool obj) {
    Random random(0);
    TObjekt o(random);
    if (obj) {
        o.loadobj(path);
    } else {
        o.load(path);
    }
    JsonWriter j(out);
    j.begin_object();
    if (obj) {
        write_points(j, "punkte", o.punkte);
        write_faces(j, o.flache);
    } else {
        write_numbers(j, "pos", o.pos);
        j.field("texture", o.texture);
        write_mesh(j, o);
    }
    j.end_object();
}

void dump_animation_file(const std::string& path, std::ostream& out) {
    Random random(0);
    TAnimation a(random);
    a.load(path);
    JsonWriter j(out);
    j.begin_object();
    write_animation_fields(j, a);
    j.end_object();
}

}  // namespace

int command_dump(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: umo-tool dump FILE (.umg, .umo, .anim or .obj)\n";
        return 2;
    }
    const std::string& path = args[0];
    const std::string ext = lower_extension(path);
    try {
        if (ext == "umg") {
            dump_game_file(path, out);
        } else if (ext == "umo") {
            dump_object_file(path, out, false);
        } else if (ext == "obj") {
            dump_object_file(path, out, true);
        } else if (ext == "anim") {
            dump_animation_file(path, out);
        } else {
            err << path << ": not a .umg, .umo, .anim or .obj file\n";
            return 1;
        }
    } catch (const Error& e) {
        err << e.what() << "\n";
        return 1;
    }
    out << "\n";
    return 0;
}

}  // namespace umo
