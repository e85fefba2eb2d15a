#pragma once

#include <cstdint>

namespace umo::actors {

// Deterministic noise for the painted textures: the same value for the same
// arguments on every run.
double hash01(int32_t x, int32_t y, uint32_t seed);
// Smoothly interpolated lattice noise in 0..1, one lattice cell per unit.
double value_noise(double x, double y, uint32_t seed);
// Several octaves of value_noise, each twice as fine and half as strong; 0..1.
double fractal_noise(double x, double y, uint32_t seed, int32_t octaves);

double smoothstep(double edge0, double edge1, double x);
// Coverage 0..1 of a disk of radius r about (cx, cy), softened over soft.
double disk(double u, double v, double cx, double cy, double r, double soft);

}  // namespace umo::actors
