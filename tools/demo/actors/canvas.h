#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "demo/actors/primitives.h"

namespace umo::actors {

// A colour with channels 0..255 (kept as doubles while painting).
struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator*(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb mix(Rgb a, Rgb b, double t);

// A region of a square texture in pixels, y downwards, x1 and y1 exclusive.
struct PixelRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The same region in GL texture coordinates of a size x size texture.
    UvRect uv(int32_t size) const;
};

// A square RGB picture painted region by region with shaders of the local
// coordinates: u from the region's left to its right, v from its bottom to
// its top (as the meshes' texture coordinates run).
class Canvas {
  public:
    using Shader = std::function<Rgb(double u, double v, Rgb under)>;

    Canvas(int32_t size, Rgb fill);
    int32_t size() const { return size_; }
    void paint(const PixelRect& rect, const Shader& shader);
    // Top row first, channels rounded and clamped to 0..255.
    std::vector<uint8_t> rgb_bytes() const;

  private:
    int32_t size_;
    std::vector<Rgb> pixels_;
};

}  // namespace umo::actors
