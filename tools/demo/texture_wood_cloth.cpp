/*
 * Paints grass, wooden surfaces and a banner in two stages. A colour function of (u, v) first
 * fills the canvas, with wood supplying the boards for planks, beams and door. Grass and door then
 * draw strokes in pixel coordinates on top, where order matters because later strokes cover
 * earlier ones. Random choices come from hashes with fixed seeds, not from a running generator.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/noise.h"
#include "demo/textures.h"

namespace umo::demo {

namespace {

constexpr int32_t kSize = 256;
constexpr double kPi = std::numbers::pi;

// Boards running along v, planks across the picture, with grain, knots and
// dark seams; tint is the wood's colour.
Rgb wood(double u, double v, int32_t planks, Rgb tint, uint32_t seed) {
    const double x = wrap01(u) * planks;
    // The whole part of x picks the board and feeds its hashes; the fraction is the position
    // across it, from 0 to 1.
    const auto plank = static_cast<int32_t>(std::floor(x));
    const double local = x - plank;
    // Each board's joint sits at its own height, so that the ends are staggered.
    const double end_at = hash01(plank, 0, seed + 3u);
    const double along = wrap01(v + end_at);
    const double warp = tiled_fbm(u * 8, v, 2, 4, seed + 1u);
    // Five grain lines cross each board, bent by warp. The plank term shifts their phase so that
    // neighbouring boards don't match.
    const double grain = 0.5 + 0.5 * std::sin(2 * kPi * (local * 5 + 3 * warp) + plank * 1.7);
    const double fine = tiled_noise(u * 16, v, 8, seed + 2u);
    // One knot per board, centred across it and 0.3 along from its joint. It fades over a third of
    // the board's width and a twelfth of the picture's height, which looks round with four planks.
    const double knot = std::exp(-std::pow(std::hypot((local - 0.5) * 3, (along - 0.3) * 12), 2));
    // Without the knot the shade lies between 0.8 and 1.2. The knot's depth is drawn per board, so
    // on some it hardly shows.
    const double shade = 0.8 + 0.2 * hash01(plank, 1, seed) + 0.12 * grain + 0.08 * fine -
                         0.35 * knot * hash01(plank, 2, seed);
    // Doubled to run from 0 at the board's sides to 1 in its middle; the dark seam takes the outer
    // 3% on each side.
    const double seam = std::min({local, 1 - local}) * 2;
    const double joint = std::min(along, 1 - along);
    Rgb c = tint * shade;
    c = c * (0.35 + 0.65 * smoothstep(0.0, 0.06, seam));
    return c * (0.4 + 0.6 * smoothstep(0.0, 0.012, joint));
}

// A dome rivet with its highlight toward the upper left.
void rivet(Canvas& c, double x, double y, double r) {
    // A stroke that starts and ends at one point serves as a round dot.
    stroke(c, x, y, x, y, r, {0.12, 0.11, 0.10}, 1.0);
    stroke(c, x - r * 0.3, y - r * 0.3, x - r * 0.3, y - r * 0.3, r * 0.45, {0.55, 0.53, 0.5}, 0.8);
}

bool in_star(double x, double y, double r_outer, double r_inner) {
    // Even-odd test against the ten corners of a five-pointed star.
    bool inside = false;
    const int32_t n = 10;
    // j trails i by one and starts at the last corner, so the outline is closed.
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const double ai = kPi / 2 + i * kPi / 5, aj = kPi / 2 + j * kPi / 5;
        const double ri = i % 2 ? r_inner : r_outer, rj = j % 2 ? r_inner : r_outer;
        // y grows downwards, so the minus sign puts the first corner, at 90 degrees, at the top.
        const double xi = ri * std::cos(ai), yi = -ri * std::sin(ai);
        const double xj = rj * std::cos(aj), yj = -rj * std::sin(aj);
        // The first test fails for a level edge, so yj - yi is never zero in the division.
        // Counting one end of an edge but not the other keeps a shared corner from being counted
        // twice.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

Canvas paint_grass() {
    Canvas c = paint(kSize, kSize, [](double u, double v) {
        const double patch = tiled_fbm(u, v, 4, 5, 101u);
        const double dirt = smoothstep(0.6, 0.72, tiled_fbm(u, v, 3, 4, 102u));
        const Rgb green = mix(Rgb{0.16, 0.27, 0.09}, Rgb{0.36, 0.46, 0.17}, patch);
        return mix(green, Rgb{0.36, 0.29, 0.18} * (0.8 + 0.3 * patch), dirt * 0.85);
    });
    // Blades: short, soft strokes leaning at random, light and dark.
    for (int32_t i = 0; i < 2600; ++i) {
        // The second argument separates the draws: each property of blade i has its own number, so
        // changing one leaves the others as they were.
        const double x = hash01(i, 1, 103u) * kSize, y = hash01(i, 2, 103u) * kSize;
        const double len = 4 + 7 * hash01(i, 3, 103u);
        // Up to 0.45 radians, about 26 degrees, to either side of upright.
        const double lean = (hash01(i, 4, 103u) - 0.5) * 0.9;
        const bool light = hash01(i, 5, 103u) > 0.5;
        const Rgb colour = light ? Rgb{0.45, 0.56, 0.22} : Rgb{0.10, 0.19, 0.06};
        stroke(c, x, y, x + len * std::sin(lean), y - len * std::cos(lean), 0.6, colour, 0.45);
    }
    return c;
}

Canvas paint_planks() {
    return paint(kSize, kSize, [](double u, double v) {
        return wood(u, v, 4, {0.56, 0.40, 0.24}, 111u);
    });
}

Canvas paint_beams() {
    return paint(kSize, kSize, [](double u, double v) {
        return wood(u, v, 3, {0.36, 0.24, 0.14}, 121u);
    });
}

Canvas paint_door() {
    const int32_t w = 256, h = 320;
    Canvas c = paint(w, h, [&](double u, double v) {
        Rgb board = wood(u, v * 0.999, 5, {0.42, 0.28, 0.16}, 131u);
        // Two iron bands across the leaf.
        for (double band : {0.2, 0.78}) {
            // Bands reach 0.045 of the height, about 14 pixels, each way from the centre; the
            // outermost 0.01 is darkened as a rim.
            const double d = std::abs(v - band);
            if (d < 0.045) {
                const double sheen = 0.8 + 0.2 * tiled_noise(u * 4, v, 16, 132u);
                board = Rgb{0.20, 0.19, 0.18} * sheen * (d > 0.035 ? 0.6 : 1.0);
            }
        }
        // A dark frame around the edge.
        const double edge = std::min({u, 1 - u, v, 1 - v});
        return board * (0.55 + 0.45 * smoothstep(0.0, 0.04, edge));
    });
    // The same two heights as in the painted bands, here scaled to pixels; change both lists
    // together. The rivets run from x = 22 to 234, equally far from both sides.
    for (double band : {0.2, 0.78}) {
        for (int32_t k = 0; k < 6; ++k) rivet(c, 22 + k * 42.4, band * h, 4.5);
    }
    // The ring of the handle and its plate.
    stroke(c, 200, 160, 200, 160, 13, {0.14, 0.13, 0.12}, 1.0);
    // A smaller disc in the wood's tint leaves a dark rim 4 pixels wide.
    stroke(c, 200, 160, 200, 160, 9, {0.42, 0.28, 0.16}, 1.0);
    for (int32_t k = 0; k < 24; ++k) {
        // Twenty-four short chords form a ring of radius 16 around (200, 201), whose top at y =
        // 185 lies just below the plate.
        const double a0 = 2 * kPi * k / 24, a1 = 2 * kPi * (k + 1) / 24;
        stroke(c, 200 + 16 * std::sin(a0), 185 - 16 * std::cos(a0) + 16, 200 + 16 * std::sin(a1),
               185 - 16 * std::cos(a1) + 16, 2.2, {0.30, 0.29, 0.27}, 1.0);
    }
    return c;
}

Canvas paint_banner() {
    const int32_t w = 256, h = 384;
    Canvas c = paint(w, h, [&](double u, double v) {
        const double weave = 0.92 + 0.08 * tiled_noise(u * 2, v * 3, 64, 141u);
        const double folds = 0.85 + 0.15 * std::sin(u * 2 * kPi * 3);
        Rgb cloth = Rgb{0.55, 0.07, 0.07} * weave * folds;
        // Measured in pixels, so that the border is equally wide on all sides and the emblem is
        // round although the picture is not square.
        const double x = u * w, y = v * h;
        const double border = std::min({x, w - x, y, h - y});
        const Rgb gold{0.85, 0.66, 0.22};
        if (border > 10 && border < 18) cloth = gold * weave;
        // The emblem: a gold ring with a star.
        const double ex = x - w / 2.0, ey = y - h * 0.45;
        const double r = std::hypot(ex, ey);
        // The ring covers radii 71 to 85 and the star reaches 62, so a strip of cloth stays
        // visible between them.
        if (std::abs(r - 78) < 7) cloth = gold * weave;
        if (in_star(ex, ey, 62, 25)) cloth = gold * (weave * 0.95);
        return cloth;
    });
    return c;
}

}  // namespace umo::demo
