/*
 * Measures where a level's walkable faces lie over a ground point with the physics engine's own
 * triangle and ray tests, so that expectations follow the rules the player walks by.
 */
#include "level_probe.h"

#include <algorithm>

#include "player/physicengine.h"

namespace umo::test {

std::vector<double> ground_heights_at(const GameFile& g, double x, double z) {
    std::vector<double> heights;
    // Object 0 is the player, who is no ground to stand on.
    for (size_t i = 1; i < g.objekte.size(); ++i) {
        const TObjekt& o = *g.objekte[i];
        if (!o.boden) continue;
        const realo at{o.pos[0], o.pos[1], o.pos[2]};
        for (const Face& f : o.flache) {
            realo c[3];
            for (int k = 0; k < 3; ++k) {
                const realo& p = o.punkte[static_cast<size_t>(f[k].point - 1)];
                c[k] = {p.x + at.x, p.y + at.y, p.z + at.z};
            }
            if (!Tphysicengine::point_in_triangle_xz(x, z, c[0], c[1], c[2])) continue;
            // The ray starts at y = -500 and points up, so a face at height 2 is hit after 502 and
            // 502 - 500 gives the height back.
            heights.push_back(
                Tphysicengine::ray_hit_distance({0, 1, 0}, {x, -500, z}, c[0], c[1], c[2]) - 500);
        }
    }
    return heights;
}

double ground_below(const GameFile& g, double x, double z, double probe_y) {
    double best = -5000;
    for (const double h : ground_heights_at(g, x, z)) {
        if (h < probe_y + 0.2) best = std::max(best, h);
    }
    return best;
}

}  // namespace umo::test
