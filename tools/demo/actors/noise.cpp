/*
 * Derives repeatable noise from an integer hash: value_noise blends the hashes of four lattice
 * corners, and fractal_noise sums it at rising frequencies.
 */
#include "demo/actors/noise.h"

#include <algorithm>
#include <cmath>

namespace umo::actors {

double hash01(int32_t x, int32_t y, uint32_t seed) {
    // Unsigned arithmetic lets negative coordinates and overflow wrap in a defined way.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits over 2^24 give a value from 0 up to but not including 1.
    return (h & 0xffffffu) / double(0x1000000);
}

double smoothstep(double edge0, double edge1, double x) {
    // The edges must differ, or this divides by zero.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double value_noise(double x, double y, uint32_t seed) {
    // floor, not a plain cast, keeps cells even below zero: -0.5 belongs to cell -1.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = smoothstep(0, 1, x - fx), ty = smoothstep(0, 1, y - fy);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fractal_noise(double x, double y, uint32_t seed, int32_t octaves) {
    double sum = 0, weight = 0, amplitude = 1, scale = 1;
    for (int32_t i = 0; i < octaves; ++i) {
        sum += amplitude * value_noise(x * scale, y * scale, seed + static_cast<uint32_t>(i));
        weight += amplitude;
        amplitude *= 0.5;
        scale *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in range.
    return weight > 0 ? sum / weight : 0;
}

double disk(double u, double v, double cx, double cy, double r, double soft) {
    const double d = std::hypot(u - cx, v - cy);
    // The edge fades over twice soft: r 0.4 and soft 0.1 give 1 up to 0.3, 0.5 at 0.4 and 0 from
    // 0.5.
    return 1.0 - smoothstep(r - soft, r + soft, d);
}

}  // namespace umo::actors
