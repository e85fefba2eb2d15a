#include <algorithm>
#include <cmath>

#include "game/animation_action.h"
#include "scene/animation.h"
#include "scene/licht.h"
#include "scene/objekt.h"

namespace umo {

namespace {

double blend(double from, double to, double t) {
    return from + t * (to - from);
}

realo blend(const realo& from, const realo& to, double t) {
    return {blend(from.x, to.x, t), blend(from.y, to.y, t), blend(from.z, to.z, t)};
}

// The shorter way round: a key pair 350 -> 10 turns by +20, not -340.
double shortest_turn(double d) {
    if (d < -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// A colour byte moves by the rounded difference (halves to even) and wraps
// like a byte.
uint8_t blend_byte(uint8_t from, uint8_t to, double t) {
    const double n = std::nearbyint(t * (static_cast<int>(to) - static_cast<int>(from)));
    double v = std::fmod(from + n, 256.0);
    if (!std::isfinite(v)) return from;
    if (v < 0) v += 256;
    return static_cast<uint8_t>(v);
}

// Both keys of s, when the per-key list holds them.
template <class T>
bool has_keys(const std::vector<T>& per_key, const AnimationSegment& s) {
    return std::max(s.later, s.earlier) < per_key.size();
}

// Sets the first count entries of target from a pose list, but only when both
// poses cover them all: a short pose would tear the mesh.
// False when nothing was written.
bool blend_poses(const std::vector<std::vector<realo>>& poses, const AnimationSegment& s,
                 size_t count, std::vector<realo>& target) {
    if (!has_keys(poses, s)) return false;
    const std::vector<realo>& from = poses[s.earlier];
    const std::vector<realo>& to = poses[s.later];
    const size_t n = std::min(count, target.size());
    if (from.size() < n || to.size() < n) return false;
    for (size_t i = 0; i < n; ++i) target[i] = blend(from[i], to[i], s.t);
    return n > 0;
}

}  // namespace

void apply_transform(const TAnimation& a, const AnimationSegment& s, TObjekt& o) {
    if (!has_keys(a.pos, s)) return;
    const auto& from = a.pos[s.earlier];
    const auto& to = a.pos[s.later];
    for (size_t k = 0; k < 6; ++k) {
        const double d = k < 3 ? to[k] - from[k] : shortest_turn(to[k] - from[k]);
        o.pos[k] = from[k] + s.t * d;
    }
}

void apply_mesh(const TAnimation& a, const AnimationSegment& s, TObjekt& o) {
    if (blend_poses(a.punkte, s, o.punkte.size(), o.punkte)) ++o.mesh_serial;
    blend_poses(a.fnormals, s, o.flache.size(), o.flachnormals);
    blend_poses(a.normals, s, o.punkte.size(), o.normals);
}

void apply_light(const TAnimation& a, const AnimationSegment& s, TLicht& l) {
    if (has_keys(a.pos, s)) {
        for (size_t k = 0; k < 6; ++k)
            l.pos[k] = blend(a.pos[s.earlier][k], a.pos[s.later][k], s.t);
    }
    if (has_keys(a.color, s)) {
        for (size_t k = 0; k < 4; ++k) {
            l.color[k] = blend_byte(a.color[s.earlier][k], a.color[s.later][k], s.t);
        }
    }
}

}  // namespace umo
