#pragma once

#include <cstdint>

namespace umo::demo {

// Deterministic noise for the painted textures: the same value for the same
// arguments on every run.

uint32_t hash32(int32_t x, int32_t y, uint32_t seed);
double hash01(int32_t x, int32_t y, uint32_t seed);

// Tiled noise: u and v are positions in texture repeats, and every lattice
// wraps once per repeat, so a texture painted from these has no seam.

// Smooth lattice noise in 0..1 with period cells per repeat.
double tiled_noise(double u, double v, int32_t period, uint32_t seed);
// Octaves of tiled_noise, each twice as fine and half as strong; 0..1.
double tiled_fbm(double u, double v, int32_t period, int32_t octaves, uint32_t seed);

// The nearest and second-nearest jittered cell centres of a cells x cells
// lattice (distances in repeats), and which cell is nearest.
struct CellHit {
    double f1 = 0;
    double f2 = 0;
    uint32_t id = 0;
};
CellHit tiled_cells(double u, double v, int32_t cells, uint32_t seed);

// Noise that does not wrap, for pictures painted region by region (the
// weapon's and the zombies' atlases). It draws on a hash of its own, cheaper
// than hash01, with 24 bits of resolution.
double quick_hash01(int32_t x, int32_t y, uint32_t seed);
// Smooth lattice noise in 0..1, one lattice cell per unit.
double value_noise(double x, double y, uint32_t seed);
// Octaves of value_noise, each twice as fine and half as strong; 0..1.
double fractal_noise(double x, double y, uint32_t seed, int32_t octaves);

double smoothstep(double edge0, double edge1, double x);
// The fractional part, in 0..1 also for negative x.
double wrap01(double x);
// Coverage 0..1 of a disk of radius r about (cx, cy), softened over soft.
double disk(double u, double v, double cx, double cy, double r, double soft);

}  // namespace umo::demo
