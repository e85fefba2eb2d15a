#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/noise.h"
#include "demo/textures.h"

namespace umo::demo {

namespace {

constexpr int32_t kSize = 256;
constexpr double kPi = std::numbers::pi;

// Brushed metal: fine streaks along u over a slow mottling.
Rgb brushed(double u, double v, Rgb tint, uint32_t seed) {
    const double streaks = tiled_noise(u, v * 32, 4, seed);
    const double mottle = tiled_fbm(u, v, 4, 4, seed + 1u);
    return tint * (0.78 + 0.14 * streaks + 0.2 * mottle);
}

}  // namespace

Canvas paint_metal() {
    return paint(kSize, kSize, [](double u, double v) {
        const Rgb c = brushed(u, v, {0.62, 0.63, 0.66}, 201u);
        // Panel seams every half repeat.
        auto seam_distance = [](double t) {
            const double w = wrap01(t * 2);
            return std::min(w, 1 - w);
        };
        const double d = std::min(seam_distance(u), seam_distance(v));
        return c * (0.55 + 0.45 * smoothstep(0.004, 0.012, d));
    });
}

Canvas paint_chrome() {
    return paint(kSize, kSize, [](double u, double v) {
        return brushed(u, v, {0.95, 0.95, 0.97}, 205u);
    });
}

Canvas paint_bronze() {
    return paint(kSize, kSize, [](double u, double v) {
        const Rgb bronze = brushed(u, v, {0.62, 0.43, 0.20}, 211u);
        const double patina = smoothstep(0.55, 0.75, tiled_fbm(u, v, 4, 5, 212u));
        return mix(bronze, Rgb{0.28, 0.50, 0.42}, patina * 0.7);
    });
}

Canvas paint_water() {
    return paint(kSize, kSize, [](double u, double v) {
        const double waves = std::sin(2 * kPi * (u * 3 + 0.6 * tiled_fbm(u, v, 4, 4, 221u))) +
                             std::sin(2 * kPi * (v * 4 + 0.5 * tiled_fbm(u, v, 4, 4, 222u)));
        const double t = 0.5 + 0.25 * waves;
        return mix(Rgb{0.08, 0.20, 0.26}, Rgb{0.22, 0.42, 0.46}, t);
    });
}

Canvas paint_sky() {
    return paint(kSize, kSize, [](double u, double v) {
        const double clouds = tiled_fbm(u, v, 3, 6, 231u);
        const double wisps = tiled_fbm(u * 2, v, 4, 4, 232u);
        const double cover = smoothstep(0.42, 0.72, clouds * 0.75 + wisps * 0.25);
        const Rgb dusk{0.26, 0.28, 0.44};
        const Rgb cloud = mix(Rgb{0.58, 0.50, 0.56}, Rgb{0.86, 0.68, 0.58}, wisps);
        return mix(dusk, cloud, cover);
    });
}

Canvas paint_reflection() {
    // The sphere map's pixel (x, y) holds what a mirror facing the viewer
    // with normal (x, y, sqrt(1 - x² - y²)) reflects: sky above the horizon,
    // ground below it, with a soft sun.
    return paint(kSize, kSize, [](double u, double v) {
        const double x = u * 2 - 1, y = 1 - v * 2;
        const double r2 = std::min(1.0, x * x + y * y);
        const double nz = std::sqrt(1 - r2);
        const double ry = 2 * nz * y, rx = 2 * nz * x;
        // Dusk: a pale band at the horizon, the sky darkening upwards, dark
        // ground below; the contrast is what makes a mirrored ball look round.
        const Rgb sky = mix(Rgb{0.92, 0.86, 0.80}, Rgb{0.35, 0.42, 0.65}, smoothstep(0, 0.9, ry));
        const Rgb ground =
            mix(Rgb{0.45, 0.42, 0.36}, Rgb{0.16, 0.17, 0.12}, smoothstep(0, 0.6, -ry));
        Rgb c = ry > 0 ? sky : ground;
        const double sun = std::exp(-(std::pow(rx - 0.45, 2) + std::pow(ry - 0.35, 2)) * 40);
        return c + Rgb{1, 0.9, 0.75} * (0.6 * sun);
    });
}

Canvas paint_caustics() {
    return paint(kSize, kSize, [](double u, double v) {
        const CellHit a = tiled_cells(u, v, 6, 241u);
        const CellHit b = tiled_cells(u + 0.37, v + 0.21, 5, 242u);
        const double lines = std::exp(-(a.f2 - a.f1) * 90) + std::exp(-(b.f2 - b.f1) * 90);
        const double k = 0.72 + 0.28 * std::min(1.0, lines);
        return Rgb{k, k, k * 0.97};
    });
}

Canvas paint_crystal() {
    return paint(kSize, kSize, [](double u, double v) {
        const CellHit c = tiled_cells(u, v, 5, 251u);
        const double facet = (c.id & 0xFF) / 255.0;
        const double edge = std::exp(-(c.f2 - c.f1) * 60);
        const Rgb body = mix(Rgb{0.10, 0.55, 0.30}, Rgb{0.35, 0.95, 0.60}, facet);
        return mix(body, Rgb{0.85, 1.0, 0.90}, edge);
    });
}

Canvas paint_flame() {
    // Not tiled: a tongue of fire, widest low down and drawn out to a point,
    // white-hot inside and red at the rim; outside it the picture is clear.
    const int32_t w = 128, h = 256;
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w, up = 1 - (y + 0.5) / h;
            const double lick = tiled_fbm(u, up, 4, 4, 261u) - 0.5;
            // A round bottom up to 0.3 of the height, then a taper to the tip.
            const double bulb = (0.3 - up) / 0.3;
            const double half = 0.42 * (up < 0.3 ? std::sqrt(std::max(0.0, 1 - bulb * bulb))
                                                 : std::pow((1 - up) / 0.7, 1.4));
            const double d = std::abs(u - 0.5 - 0.18 * lick * up) / std::max(half, 1e-3);
            const double heat = std::clamp((1 - d) * (1.15 - 0.7 * up), 0.0, 1.0);
            c.at(x, y) =
                mix(mix(Rgb{0.85, 0.18, 0.02}, Rgb{1.0, 0.55, 0.1}, std::min(1.0, heat * 2)),
                    Rgb{1.0, 0.95, 0.72}, std::max(0.0, heat * 2 - 1));
            c.alpha(x, y) = smoothstep(1.0, 0.7, d + 0.25 * std::max(0.0, lick) * up);
        }
    }
    return c;
}

Canvas paint_lamp_glass() {
    return paint(kSize, kSize, [](double u, double v) {
        const double ribs = 0.85 + 0.15 * std::cos(u * 2 * kPi * 8);
        const double glow = std::exp(-std::pow((v - 0.5) * 3, 2));
        return mix(Rgb{0.55, 0.40, 0.18}, Rgb{1.0, 0.88, 0.55}, glow) * ribs;
    });
}

Canvas paint_iron_grille() {
    Canvas c(kSize, kSize);
    c.shade([](double u, double v) {
        return Rgb{0.20, 0.19, 0.18} * (0.8 + 0.4 * tiled_fbm(u, v, 8, 3, 271u));
    });
    // Coverage of iron: a frame, five bars, two rails and a ring between the
    // bars of each bay; everything else is a hole.
    const double frame = 10, bar = 5;
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double d = std::min({px, kSize - px, py, kSize - py}) - frame;
            for (int32_t k = 1; k <= 5; ++k) d = std::min(d, std::abs(px - k * kSize / 6.0) - bar);
            for (double rail : {kSize * 0.3, kSize * 0.7})
                d = std::min(d, std::abs(py - rail) - bar);
            for (int32_t k = 0; k < 6; ++k) {
                const double cx = (k + 0.5) * kSize / 6.0, cy = kSize * 0.5;
                d = std::min(d, std::abs(std::hypot(px - cx, py - cy) - 13) - 3);
            }
            c.alpha(x, y) = std::clamp(0.5 - d, 0.0, 1.0);
        }
    }
    return c;
}

}  // namespace umo::demo
