/*
 * Computes repeatable pseudo-random patterns from integer hashes, with no stored state. Lattice
 * noise blends hashed values at the corners of a cell, and octave_sum layers it at finer scales.
 * The tiled functions wrap the lattice indices before hashing, so opposite edges agree;
 * value_noise and fractal_noise hash them unwrapped.
 */
#include "demo/noise.h"

#include <algorithm>
#include <cmath>

namespace umo::demo {

namespace {

// The remainder of a negative number is negative in C++, hence the second step: for i = -1 and
// period 8, -1 + 8 gives 7. period must be above 0.
int32_t wrap(int32_t i, int32_t period) {
    return ((i % period) + period) % period;
}

// The slope is 0 at both ends, so neighbouring cells meet without a crease; 0.25 becomes 0.15625.
double fade(double t) {
    return t * t * (3 - 2 * t);
}

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// Bilinear interpolation, eased, between the values corner(ix, iy) gives at
// the four lattice points around (x, y).
template <typename Corner>
double lattice_noise(double x, double y, const Corner& corner) {
    // Floor, not truncation, keeps the fraction in 0..1 below zero: x = -0.25 lies in cell -1 at
    // 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = corner(ix, iy), b = corner(ix + 1, iy);
    const double c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// The weighted mean of octave(0 .. octaves-1), each octave half as strong as
// the one before; 0 without octaves.
template <typename Octave>
double octave_sum(int32_t octaves, const Octave& octave) {
    double sum = 0, weight = 0, amplitude = 1;
    for (int32_t o = 0; o < octaves; ++o) {
        sum += amplitude * octave(o);
        weight += amplitude;
        amplitude *= 0.5;
    }
    // Dividing by the total weight, 1.75 for three octaves, keeps the result in the range of a
    // single octave.
    return weight > 0 ? sum / weight : 0;
}

}  // namespace

// Unsigned arithmetic wraps by definition, so negative coordinates and large products give the
// same hash everywhere. Any change to the constants changes everything drawn from it.
uint32_t hash32(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Dividing by 2^32 keeps the result below 1.
double hash01(int32_t x, int32_t y, uint32_t seed) {
    return hash32(x, y, seed) / 4294967296.0;
}

// With period 4, u = 0.9 falls between lattice points 3 and 4, and 4 wraps to 0, the point where
// the next repeat starts.
double tiled_noise(double u, double v, int32_t period, uint32_t seed) {
    return lattice_noise(u * period, v * period, [&](int32_t ix, int32_t iy) {
        return hash01(wrap(ix, period), wrap(iy, period), seed);
    });
}

// Doubling the period, 4, 8, 16, keeps a whole number of cells in each repeat, so every octave
// tiles. The seed changes per octave to keep the layers from echoing one another.
double tiled_fbm(double u, double v, int32_t period, int32_t octaves, uint32_t seed) {
    return octave_sum(octaves, [&](int32_t o) {
        return tiled_noise(u, v, period << o, seed + static_cast<uint32_t>(o) * 101u);
    });
}

CellHit tiled_cells(double u, double v, int32_t cells, uint32_t seed) {
    const double x = wrap01(u) * cells, y = wrap01(v) * cells;
    const auto ix = static_cast<int32_t>(std::floor(x)), iy = static_cast<int32_t>(std::floor(y));
    CellHit hit{1e9, 1e9, 0};
    // Two cells each way: a centre there can be little more than 1.1 cells off, while the one in
    // the point's own cell can be nearly 1.27 away.
    for (int32_t dy = -2; dy <= 2; ++dy) {
        for (int32_t dx = -2; dx <= 2; ++dx) {
            // The wrapped index picks the jitter and the id, but the distance uses the unwrapped
            // position, so a cell across the seam is measured where it appears.
            const int32_t cx = wrap(ix + dx, cells), cy = wrap(iy + dy, cells);
            const double px = ix + dx + 0.1 + 0.8 * hash01(cx, cy, seed);
            const double py = iy + dy + 0.1 + 0.8 * hash01(cx, cy, seed + 7u);
            const double d = std::hypot(px - x, py - y) / cells;
            // The old nearest becomes second before it is replaced. A tie goes to f2, so f2 - f1
            // is 0 on the border between cells.
            if (d < hit.f1) {
                hit.f2 = hit.f1;
                hit.f1 = d;
                hit.id = hash32(cx, cy, seed + 13u);
            } else if (d < hit.f2) {
                hit.f2 = d;
            }
        }
    }
    return hit;
}

double quick_hash01(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps the low 24 bits and divides by 2^24, so the result stays below 1.
    return (h & 0xffffffu) / double(0x1000000);
}

double value_noise(double x, double y, uint32_t seed) {
    return lattice_noise(x, y, [&](int32_t ix, int32_t iy) { return quick_hash01(ix, iy, seed); });
}

double fractal_noise(double x, double y, uint32_t seed, int32_t octaves) {
    return octave_sum(octaves, [&](int32_t o) {
        const double scale = std::ldexp(1.0, o);
        return value_noise(x * scale, y * scale, seed + static_cast<uint32_t>(o));
    });
}

// edge0 and edge1 must differ, as their difference is the divisor. With edge0 above edge1 the ramp
// falls instead of rising.
double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// -0.25 gives 0.75. A tiny negative x can round to exactly 1, which tiled_cells absorbs by
// wrapping its indices.
double wrap01(double x) {
    return x - std::floor(x);
}

// 1 up to r - soft, 0.5 at r and 0 from r + soft on, so the soft rim is 2 * soft wide. soft must
// not be 0.
double disk(double u, double v, double cx, double cy, double r, double soft) {
    const double d = std::hypot(u - cx, v - cy);
    return 1.0 - smoothstep(r - soft, r + soft, d);
}

}  // namespace umo::demo
