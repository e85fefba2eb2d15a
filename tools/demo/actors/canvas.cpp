/*
 * Paints a square picture in double precision and turns it into bytes only at the end. Each paint
 * call runs a shader over one region and hands it the colour already there, so later calls can
 * blend with earlier ones and their order matters.
 */
#include "demo/actors/canvas.h"

#include <algorithm>
#include <cmath>

namespace umo::actors {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Rows count downwards but v runs upwards, so y1 gives the lower edge: rows 0 to 64 of a 256
// texture become v 0.75 to 1.
UvRect PixelRect::uv(int32_t size) const {
    const double n = size;
    return {x0 / n, 1.0 - y1 / n, x1 / n, 1.0 - y0 / n};
}

Canvas::Canvas(int32_t size, Rgb fill) : size_(size), pixels_(size_t(size) * size_t(size), fill) {}

void Canvas::paint(const PixelRect& rect, const Shader& shader) {
    const int32_t x0 = std::max(rect.x0, 0), x1 = std::min(rect.x1, size_);
    const int32_t y0 = std::max(rect.y0, 0), y1 = std::min(rect.y1, size_);
    // Taken from the unclipped rect, so a region hanging over the edge keeps its scale.
    const double w = rect.x1 - rect.x0, h = rect.y1 - rect.y0;
    for (int32_t y = y0; y < y1; ++y) {
        const double v = 1.0 - (y - rect.y0 + 0.5) / h;
        for (int32_t x = x0; x < x1; ++x) {
            Rgb& p = pixels_[size_t(y) * size_t(size_) + size_t(x)];
            p = shader((x - rect.x0 + 0.5) / w, v, p);
        }
    }
}

namespace {

uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::vector<uint8_t> Canvas::rgb_bytes() const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 3);
    for (const auto& p : pixels_) {
        out.push_back(channel(p.r));
        out.push_back(channel(p.g));
        out.push_back(channel(p.b));
    }
    return out;
}

}  // namespace umo::actors
