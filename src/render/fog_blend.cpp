/*
 * Blends the settings of the fog volumes into one set for the player's position. Weights come
 * first, from the distances; then colours and fog distances are summed in double. Colours are
 * rounded once, after the sums, so rounding errors do not add up per volume.
 */
#include "render/fog_blend.h"

#include <cmath>

#include "scene/fogger.h"

namespace umo {

namespace {

double distance(const std::array<double, 3>& a, const realo& b) {
    const double dx = a[0] - b.x, dy = a[1] - b.y, dz = a[2] - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Rounds with the default rounding mode (halves to even); sums past 255, and
// not-a-number from unbounded positions, stay in range.
uint8_t to_byte(double v) {
    // The negated test also catches not-a-number, whose conversion to an integer would be
    // undefined.
    if (!(v >= 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::nearbyint(v));
}

std::vector<double> weights(const std::vector<std::unique_ptr<TFogger>>& foggers,
                            const realo& player) {
    const size_t n = foggers.size();
    std::vector<double> d(n);
    double total = 0;
    for (size_t f = 0; f < n; ++f) total += d[f] = distance(foggers[f]->pos, player);
    // The formula below would give a lone volume 1 - d / d = 0, hence the fixed weight of 1.
    if (n < 2) return std::vector<double>(n, 1.0);
    const double count = static_cast<double>(n);
    std::vector<double> w(n, (count - 1) / count);
    if (total == 0) return w;
    // Distances 10 and 30 give a total of 40 and weights 0.75 and 0.25.
    for (size_t f = 0; f < n; ++f) w[f] = 1 - d[f] / total;
    return w;
}

}  // namespace

FogBlend blend_fog(const std::vector<std::unique_ptr<TFogger>>& foggers, const realo& player) {
    const std::vector<double> w = weights(foggers, player);
    std::array<double, 3> ambient{}, fog{};
    FogBlend out;
    for (size_t f = 0; f < foggers.size(); ++f) {
        const TFogger& v = *foggers[f];
        for (size_t k = 0; k < 3; ++k) {
            ambient[k] += w[f] * v.color[k];
            fog[k] += w[f] * v.fogcol[k];
        }
        out.start += w[f] * v.start;
        out.end += w[f] * v.ende;
    }
    for (size_t k = 0; k < 3; ++k) {
        out.ambient[k] = to_byte(ambient[k]);
        out.fog[k] = to_byte(fog[k]);
    }
    return out;
}

}  // namespace umo
