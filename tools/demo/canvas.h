#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace umo::demo {

// A colour with channels 0..1 while painting.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator*(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb mix(Rgb a, Rgb b, double t);
// A colour given as 0..255 per channel, the way a paint program shows it.
constexpr Rgb rgb255(double r, double g, double b) {
    return {r / 255, g / 255, b / 255};
}

// A region of a picture in pixels, y downwards, x1 and y1 exclusive.
struct PixelRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A picture being painted: colour and coverage per pixel, row 0 at the top
// (the top of the texture as it stands on a wall).
class Canvas {
  public:
    // The colour of a pixel from u (0 at the left edge) and v (0 at the top)
    // in 0..1 across the picture.
    using Shader = std::function<Rgb(double u, double v)>;

    Canvas(int32_t width, int32_t height);
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    void shade(const Shader& shader);
    // Paints the part of rect inside the picture. Here u runs from the
    // region's left to its right and v from its bottom to its top, as a
    // mesh's texture coordinates run over an atlas region.
    void paint_region(const PixelRect& rect, const Shader& shader);
    Rgb& at(int32_t x, int32_t y);
    Rgb at(int32_t x, int32_t y) const;
    double& alpha(int32_t x, int32_t y);
    // Blends colour over the pixel with coverage a (x and y wrap around).
    void blend(int32_t x, int32_t y, Rgb colour, double a);

    // R, G, B bytes, top row first (as the JPEG writer takes them).
    std::vector<uint8_t> rgb_top_first() const;
    // R, G, B, A bytes, bottom row first (as a TGA stores them).
    std::vector<uint8_t> rgba_bottom_first() const;

  private:
    size_t index(int32_t x, int32_t y) const;

    int32_t width_, height_;
    std::vector<Rgb> colour_;
    std::vector<double> alpha_;
};

// A new picture whose every pixel the shader colours.
Canvas paint(int32_t width, int32_t height, const Canvas::Shader& shader);

// The picture as a JPEG, at the quality all the demo's pictures are kept in.
std::vector<uint8_t> encode_jpeg(const Canvas& c);

// A round-capped line from (x0, y0) to (x1, y1) in pixels with the given
// radius, blended with opacity and smooth edges; it wraps at the borders.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double radius, Rgb colour,
            double opacity);

}  // namespace umo::demo
