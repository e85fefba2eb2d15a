#include "writers/level_writers.h"

#include "core/random.h"

namespace umo {

namespace {

void write_ints(BinaryWriter& out, const std::vector<int32_t>& v) {
    out.i32(static_cast<int32_t>(v.size()));
    for (int32_t x : v) out.i32(x);
}

void write_frames(BinaryWriter& out, const std::vector<std::vector<realo>>& frames) {
    out.i32(static_cast<int32_t>(frames.size()));
    for (const auto& f : frames) out.points(f);
}

void write_colour_keys(BinaryWriter& out, const std::vector<Color4>& keys) {
    out.i32(static_cast<int32_t>(keys.size()));
    for (const auto& c : keys) {
        out.bytes(c.data(), 4);
        out.u8(0);
        out.u8(0);
    }
}

// What follows the transform keys in both animation formats.
void write_key_lists(BinaryWriter& out, const TAnimation& a) {
    write_colour_keys(out, a.color);
    write_ints(out, a.keys);
    write_ints(out, a.fade);
    write_frames(out, a.punkte);
    write_frames(out, a.fnormals);
    write_frames(out, a.normals);
}

void write_objekt(BinaryWriter& out, const TObjekt& o, bool is_player) {
    for (int k = 0; k < 6; ++k) {
        const bool negate = is_player && (k == 0 || k == 2);
        out.f64(negate ? -o.pos[k] : o.pos[k]);
    }
    out.i32(o.texture);
    out.text256(o.name);
    out.i32(o.sector);
    out.boolean(o.visible);
    out.boolean(o.boden);
    out.boolean(o.solid);
    out.i32(o.parent);
    out.boolean(o.culling);
    out.boolean(o.light);
    out.boolean(o.wall);
    out.boolean(o.listed);
    out.boolean(o.startpos);
    write_mesh_block(out, o);
}

void write_licht(BinaryWriter& out, const TLicht& l) {
    out.text256(l.name);
    out.i32(l.sektion);
    out.i32(l.cutoff);
    out.i32(l.winkel);
    out.boolean(l.spot);
    out.boolean(l.enabled);
    for (double v : l.pos) out.f64(v);
    out.bytes(l.color.data(), 4);
}

void write_texture(BinaryWriter& out, const TTexture& t) {
    out.boolean(t.bump);
    out.boolean(t.spec);
    out.boolean(t.def);
    out.text256(t.name);
    out.text256(t.pfad1);
    out.text256(t.pfad2);
    out.text256(t.pfad3);
}

void write_animation(BinaryWriter& out, const TAnimation& a) {
    out.text256(a.name);
    out.text256(a.objekt);
    out.i32(a.art);
    out.i32(a.frame);
    out.i32(a.startframe);
    out.i32(a.endframe);
    out.boolean(a.active);
    out.boolean(a.pingpong);
    out.boolean(a.always);
    out.i32(static_cast<int32_t>(a.pos.size()));
    for (const auto& key : a.pos) {
        for (double v : key) {
            out.f64(v);
            for (int k = 0; k < 16; ++k) out.u8(0);
        }
    }
    write_key_lists(out, a);
}

void write_fogger(BinaryWriter& out, const TFogger& f) {
    out.i32(f.start);
    out.i32(f.ende);
    for (double v : f.pos) out.f64(v);
    out.bytes(f.color.data(), 4);
    out.bytes(f.fogcol.data(), 4);
}

void write_line(BinaryWriter& out, const TLine& l) {
    out.i32(l.dicke);
    out.points(l.punkte);
    out.i32(static_cast<int32_t>(l.lines.size()));
    for (const auto& seg : l.lines) {
        out.i32(seg[0]);
        out.i32(seg[1]);
    }
    out.bytes(l.color.data(), 3);
}

}  // namespace

void write_mesh_block(BinaryWriter& out, const TObjekt& o) {
    out.points(o.punkte);
    out.points(o.normals);
    out.points(o.flachnormals);
    out.i32(static_cast<int32_t>(o.flache.size()));
    for (size_t i = 0; i < o.flache.size(); ++i) out.i32(3);
    for (const auto& face : o.flache) {
        for (const auto& c : face) {
            out.i32(c.point);
            out.i32(c.s);
            out.i32(c.t);
        }
    }
}

std::vector<uint8_t> write_game_file(const GameFile& g) {
    BinaryWriter out;
    for (double v : g.clear_color) out.f64(v);
    out.i32(static_cast<int32_t>(g.objekte.size()));
    for (size_t i = 0; i < g.objekte.size(); ++i) write_objekt(out, *g.objekte[i], i == 0);
    out.i32(static_cast<int32_t>(g.lichter.size()));
    for (const auto& l : g.lichter) write_licht(out, *l);
    write_licht(out, g.main_light);
    out.i32(static_cast<int32_t>(g.texturen.size()));
    for (const auto& t : g.texturen) write_texture(out, *t);
    out.i32(static_cast<int32_t>(g.animationen.size()));
    for (const auto& a : g.animationen) write_animation(out, *a);
    out.i32(static_cast<int32_t>(g.skripte.size()));
    for (const auto& s : g.skripte) {
        out.i32(static_cast<int32_t>(s->code.size()));
        for (const auto& ins : s->code) {
            for (int32_t v : ins) out.i32(v);
        }
    }
    out.i32(static_cast<int32_t>(g.sounds.size()));
    for (const auto& s : g.sounds) {
        out.text256(s.ort);
        out.text256(s.parent);
    }
    out.i32(static_cast<int32_t>(g.foggers.size()));
    for (const auto& f : g.foggers) write_fogger(out, *f);
    Random unused(0);
    write_fogger(out, TFogger(unused));
    out.i32(static_cast<int32_t>(g.lines.size()));
    for (const auto& l : g.lines) write_line(out, *l);
    return std::move(out.data());
}

std::vector<uint8_t> write_animation_file(const TAnimation& a) {
    BinaryWriter out;
    out.i32(a.art);
    out.i32(a.frame);
    out.i32(a.startframe);
    out.i32(a.endframe);
    out.boolean(a.pingpong);
    out.boolean(a.always);
    out.i32(static_cast<int32_t>(a.pos.size()));
    for (const auto& key : a.pos) {
        for (double v : key) out.f64(v);
    }
    write_key_lists(out, a);
    return std::move(out.data());
}

std::vector<uint8_t> write_object_file(const TObjekt& o) {
    BinaryWriter out;
    for (double v : o.pos) out.f64(v);
    out.i32(o.texture);
    write_mesh_block(out, o);
    return std::move(out.data());
}

}  // namespace umo
