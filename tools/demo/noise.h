#pragma once

#include <cstdint>

namespace umo::demo {

// Deterministic noise for the painted textures. Everything tiles: u and v
// are positions in texture repeats, and every lattice wraps once per repeat,
// so a texture painted from these functions has no seam.

uint32_t hash32(int32_t x, int32_t y, uint32_t seed);
double hash01(int32_t x, int32_t y, uint32_t seed);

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

double smoothstep(double edge0, double edge1, double x);
// The fractional part, in 0..1 also for negative x.
double wrap01(double x);

}  // namespace umo::demo
