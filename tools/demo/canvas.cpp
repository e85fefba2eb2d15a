/*
 * Holds a picture as floating-point colour and coverage, and turns it into bytes only on export.
 * Shaders replace pixels outright, while blend and stroke mix into what is there, so backgrounds
 * go first. Pixel access wraps at the borders, which lets strokes continue across a tiling edge,
 * but paint_region clips instead.
 */
#include "demo/canvas.h"

#include <algorithm>
#include <cmath>

#include "writers/image_writers.h"

namespace umo::demo {

namespace {

constexpr int kJpegQuality = 90;

uint8_t to_byte(double v) {
    // Clamping first keeps overshooting colours from wrapping round in the byte: 1.2 gives 255,
    // and 0.5 rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

// t is not clamped here; outside 0..1 the result leaves the range between a and b.
Rgb mix(Rgb a, Rgb b, double t) {
    return a * (1 - t) + b * t;
}

// Starts black and fully opaque. colour_ must stay declared before alpha_, whose size is taken
// from it.
Canvas::Canvas(int32_t width, int32_t height)
    : width_(width),
      height_(height),
      colour_(static_cast<size_t>(width) * height),
      alpha_(colour_.size(), 1.0) {}

size_t Canvas::index(int32_t x, int32_t y) const {
    // The remainder of a negative number is negative in C++, hence the second step: with width
    // 256, x = -1 gives 255 and x = 256 gives 0.
    const int32_t wx = ((x % width_) + width_) % width_, wy = ((y % height_) + height_) % height_;
    return static_cast<size_t>(wy) * width_ + wx;
}

void Canvas::shade(const Shader& shader) {
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            // Samples at pixel centres, so a picture two pixels wide gets u = 0.25 and 0.75.
            colour_[index(x, y)] = shader((x + 0.5) / width_, (y + 0.5) / height_);
        }
    }
}

void Canvas::paint_region(const PixelRect& rect, const Shader& shader) {
    const int32_t x0 = std::max(rect.x0, 0), x1 = std::min(rect.x1, width_);
    const int32_t y0 = std::max(rect.y0, 0), y1 = std::min(rect.y1, height_);
    // Taken from the full rect, not the clipped one, so a region hanging over the edge is cut off
    // rather than squeezed.
    const double w = rect.x1 - rect.x0, h = rect.y1 - rect.y0;
    for (int32_t y = y0; y < y1; ++y) {
        // Flips the direction: in a region 4 pixels high the top row gets v = 0.875 and the bottom
        // row 0.125.
        const double v = 1.0 - (y - rect.y0 + 0.5) / h;
        for (int32_t x = x0; x < x1; ++x) colour_[index(x, y)] = shader((x - rect.x0 + 0.5) / w, v);
    }
}

Rgb& Canvas::at(int32_t x, int32_t y) {
    return colour_[index(x, y)];
}
Rgb Canvas::at(int32_t x, int32_t y) const {
    return colour_[index(x, y)];
}
double& Canvas::alpha(int32_t x, int32_t y) {
    return alpha_[index(x, y)];
}

void Canvas::blend(int32_t x, int32_t y, Rgb colour, double a) {
    Rgb& c = at(x, y);
    // Changes colour only; the pixel's alpha stays as it was.
    c = mix(c, colour, std::clamp(a, 0.0, 1.0));
}

std::vector<uint8_t> Canvas::rgb_top_first() const {
    std::vector<uint8_t> out;
    out.reserve(colour_.size() * 3);
    for (const Rgb& c : colour_) {
        out.push_back(to_byte(c.r));
        out.push_back(to_byte(c.g));
        out.push_back(to_byte(c.b));
    }
    return out;
}

std::vector<uint8_t> Canvas::rgba_bottom_first() const {
    std::vector<uint8_t> out;
    out.reserve(colour_.size() * 4);
    // Rows are stored top first, so walking them backwards gives the bottom-first order.
    for (int32_t y = height_ - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width_; ++x) {
            const Rgb& c = colour_[index(x, y)];
            out.push_back(to_byte(c.r));
            out.push_back(to_byte(c.g));
            out.push_back(to_byte(c.b));
            out.push_back(to_byte(alpha_[index(x, y)]));
        }
    }
    return out;
}

Canvas paint(int32_t width, int32_t height, const Canvas::Shader& shader) {
    Canvas c(width, height);
    c.shade(shader);
    return c;
}

std::vector<uint8_t> encode_jpeg(const Canvas& c) {
    return write_jpeg(c.width(), c.height(), c.rgb_top_first(), kJpegQuality);
}

void stroke(Canvas& c, double x0, double y0, double x1, double y1, double radius, Rgb colour,
            double opacity) {
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    // The box reaches one pixel beyond the radius to take in the soft edge.
    const auto xa = static_cast<int32_t>(std::floor(std::min(x0, x1) - radius - 1));
    const auto xb = static_cast<int32_t>(std::ceil(std::max(x0, x1) + radius + 1));
    const auto ya = static_cast<int32_t>(std::floor(std::min(y0, y1) - radius - 1));
    const auto yb = static_cast<int32_t>(std::ceil(std::max(y0, y1) + radius + 1));
    for (int32_t y = ya; y <= yb; ++y) {
        for (int32_t x = xa; x <= xb; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Position of the nearest point along the line. Clamping it makes the round caps, and
            // a line of no length becomes a dot.
            const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - t * dx, py - t * dy);
            // The edge fades over one pixel: with radius 2, distance 1.5 covers fully, 2 by half
            // and 2.5 not at all.
            const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            if (cover > 0) c.blend(x, y, colour, cover * opacity);
        }
    }
}

}  // namespace umo::demo
