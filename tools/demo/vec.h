#pragma once

#include <cmath>

#include "scene/types.h"

namespace umo::demo {

// Vector arithmetic on the scene's point type, for the demo's builders.

inline realo operator+(realo a, realo b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline realo operator-(realo a, realo b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline realo operator*(realo a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline realo operator*(double k, realo a) {
    return a * k;
}
inline double dot(realo a, realo b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline realo cross(realo a, realo b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(realo a) {
    return std::sqrt(dot(a, a));
}
// The unit vector along a; a zero vector stays zero.
inline realo normalized(realo a) {
    const double l = length(a);
    return l > 0 ? a * (1.0 / l) : a;
}
inline realo lerp(realo a, realo b, double t) {
    return a + (b - a) * t;
}

}  // namespace umo::demo
