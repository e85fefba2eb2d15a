/*
 * Finds the ground level under one object by trying the faces of the ground objects from index 1
 * up. Height takes world triangles from corners, picks a level and accepts or refuses it. Refusal
 * clears complete and leaves mz, altx and alty at the last accepted place.
 */
#include "player/plain_ground.h"

namespace umo::test {

void PlainGround::Height(int32_t ac) {
    TObjekt& o = *world_.objekte[static_cast<size_t>(ac)];
    if (ac > 0) o.pos[1] += 1.0;
    o.complete = true;
    const double h = o.pos[1];
    double best = -5000.0;
    bool found = false, blocked = false;
    for (size_t gi = 1; gi < world_.objekte.size(); ++gi) {
        const TObjekt& g = *world_.objekte[gi];
        if (!g.boden) continue;
        double hi = -9000.0, lo = 9000.0;
        for (size_t j = 0; j < g.flache.size(); ++j) {
            realo p[3];
            if (!corners(g, g.flache[j], p)) continue;
            if (!Tphysicengine::point_in_triangle_xz(o.pos[0], o.pos[2], p[0], p[1], p[2]))
                continue;
            eck = static_cast<int32_t>(j);
            if (ac == 0) world_.current_sector = g.sector;
            found = true;
            const double y = Tphysicengine::ray_hit_distance(
                                 {0, 1, 0}, {o.pos[0], -500.0, o.pos[2]}, p[0], p[1], p[2]) -
                             500.0;
            if (y > hi) hi = y;
            if (y < lo) lo = y;
        }
        // Without a hit lo stays at 9000, which fails both tests for heights below that.
        if (h + 0.2 > hi && h + 0.2 > lo && hi > best) best = hi;
        // A height between two faces of one object blocks: faces at 0 and 3 block h = 1.
        if (lo <= h && hi >= h) blocked = true;
    }
    const double diff = best - o.mz;
    if ((diff <= 0.4 || diff <= o.jump) && found && !blocked) {
        // Moves the difference into jump so that mz + jump stays put: mz 1, jump 0.5, best 1.3
        // gives jump 0.2.
        if ((diff > 0.1 || diff < -0.1) && o.jump != 0) o.jump -= diff;
        if (diff < -0.1 && o.jump == 0) {
            o.jump = -diff;
            o.jumpimp = -0.01;
        }
        o.altx = o.pos[0];
        o.alty = o.pos[2];
        o.mz = best;
    } else {
        o.complete = false;
    }
}

// Point numbers count from 1; one out of range rejects the whole face, and out may then be partly
// filled.
bool PlainGround::corners(const TObjekt& g, const Face& f, realo* out) {
    for (size_t k = 0; k < 3; ++k) {
        const int32_t n = f[k].point;
        if (n < 1 || static_cast<size_t>(n) > g.punkte.size()) return false;
        const realo& p = g.punkte[static_cast<size_t>(n) - 1];
        out[k] = {p.x + g.pos[0], p.y + g.pos[1], p.z + g.pos[2]};
    }
    return true;
}

}  // namespace umo::test
