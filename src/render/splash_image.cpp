/*
 * Paints the splash picture pixel by pixel in memory and hands it out as RGBA bytes. The paint
 * functions work in turn on one Canvas of floating-point colours, each covering or blending with
 * what is already there, so their order in paint_splash is the stacking order. Canvas::picture
 * then converts the result to bytes, and splash_image keeps it for later calls.
 */
#include "render/splash_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "render/bitmap_font.h"

namespace umo {

namespace {

using Rgb = std::array<double, 3>;

// The first ground row, counted from the top: sky fills rows 0 to 127, ground rows 128 to 190.
constexpr int kHorizon = 128;

// Painted top row first; flipped to bottom row first at the end.
class Canvas {
  public:
    Canvas() : rgb_(static_cast<size_t>(kSplashWidth) * kSplashHeight) {}

    void set(int x, int y, const Rgb& c) {
        // Pixels off the canvas are dropped, so a painter may run over the edge, as the last block
        // of the skyline can.
        if (x < 0 || y < 0 || x >= kSplashWidth || y >= kSplashHeight) return;
        rgb_[static_cast<size_t>(y) * kSplashWidth + static_cast<size_t>(x)] = c;
    }
    // Unlike set, this does not check its range; x and y have to lie on the canvas.
    const Rgb& get(int x, int y) const {
        return rgb_[static_cast<size_t>(y) * kSplashWidth + static_cast<size_t>(x)];
    }

    DecodedImage picture() const {
        DecodedImage out;
        out.width = kSplashWidth;
        out.height = kSplashHeight;
        out.channels = 4;
        out.pixels.reserve(rgb_.size() * 4);
        for (int y = kSplashHeight - 1; y >= 0; --y) {
            for (int x = 0; x < kSplashWidth; ++x) {
                for (const double v : get(x, y)) {
                    // Clamped first because converting a double outside the byte's range is
                    // undefined; the fraction is cut off, so 117.9 becomes 117.
                    out.pixels.push_back(static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)));
                }
                out.pixels.push_back(255);
            }
        }
        return out;
    }

  private:
    std::vector<Rgb> rgb_;
};

// Linear blend: t = 0 gives a, t = 1 gives b. From 8 to 118 with t = 0.25 the result is 35.5.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// Night sky fading into a red glow at the horizon, a dark moon-lit ground below.
void paint_sky_and_ground(Canvas& c) {
    const Rgb top{8, 10, 24}, glow{118, 22, 26}, ground_near{6, 4, 6}, ground_far{34, 8, 12};
    for (int y = 0; y < kSplashHeight; ++y) {
        for (int x = 0; x < kSplashWidth; ++x) {
            if (y < kHorizon) {
                // The power holds the glow close to the horizon: halfway down, at row 64, t is
                // only about 0.22.
                const double t = std::pow(static_cast<double>(y) / kHorizon, 2.2);
                c.set(x, y, mix(top, glow, t));
            } else {
                const double t = static_cast<double>(y - kHorizon) / (kSplashHeight - kHorizon);
                // The root does the reverse, darkening the ground quickly: a quarter of the way
                // down t is already 0.5.
                c.set(x, y, mix(ground_far, ground_near, std::sqrt(t)));
            }
        }
    }
}

void paint_moon(Canvas& c) {
    const double cx = 394, cy = 52, r = 22;
    for (int y = 0; y < kHorizon; ++y) {
        for (int x = 0; x < kSplashWidth; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const Rgb& under = c.get(x, y);
            if (d <= r) {
                // Lit from above: 1.0 at the disc's top edge, 0.82 at its centre, 0.64 at the
                // bottom.
                const double shade = 0.82 + 0.18 * ((cy - y) / r);
                c.set(x, y, mix(under, Rgb{236 * shade, 196 * shade, 170 * shade}, 0.92));
            } else if (d < r * 3) {
                // The halo's strength is 0.35 at the rim and falls to 0 at three radii; at d = 44
                // it is 0.0875.
                const double halo = std::pow(1 - (d - r) / (r * 2), 2) * 0.35;
                c.set(x, y, mix(under, Rgb{200, 120, 110}, halo));
            }
        }
    }
}

// A skyline of blocks whose heights come from a fixed hash, so the picture
// is the same on every run.
void paint_skyline(Canvas& c) {
    const Rgb house{4, 3, 6}, window{180, 120, 60};
    uint32_t seed = 0x2545F491u;
    // An xorshift generator. Its state must not start at 0, where it would stay. Each call moves
    // the sequence on, so one call more or less changes the skyline from there on.
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int x = 0; x < kSplashWidth;) {
        // Blocks are 10 to 31 pixels wide and 8 to 37 high.
        const int width = 10 + static_cast<int>(next() % 22);
        const int height = 8 + static_cast<int>(next() % 30);
        for (int bx = x; bx < x + width; ++bx) {
            for (int y = kHorizon - height; y < kHorizon; ++y) c.set(bx, y, house);
        }
        // Windows keep clear of the block's edges. The smallest block, 10 x 8, has room for a
        // single one, and about one in seven is lit.
        for (int wy = kHorizon - height + 4; wy < kHorizon - 3; wy += 5) {
            for (int wx = x + 3; wx < x + width - 3; wx += 4) {
                if (next() % 7 == 0) c.set(wx, wy, window);
            }
        }
        x += width + static_cast<int>(next() % 3);
    }
}

// Each font pixel becomes a square of scale x scale pixels: at scale 4, font pixel (2, 1) covers
// columns left + 8 to left + 11 and rows top + 4 to top + 7.
void paint_text(Canvas& c, std::string_view text, int left, int top, int scale, const Rgb& colour) {
    for_each_font_pixel(text, [&](int fx, int fy) {
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx)
                c.set(left + fx * scale + dx, top + fy * scale + dy, colour);
        }
    });
}

void paint_centred_title(Canvas& c, std::string_view text, int top, int scale, const Rgb& colour) {
    const int left = (kSplashWidth - font_text_width(text) * scale) / 2;
    // The black copy, two pixels right and down, goes first so that the coloured text lies over
    // its shadow.
    paint_text(c, text, left + 2, top + 2, scale, Rgb{0, 0, 0});
    paint_text(c, text, left, top, scale, colour);
}

void paint_frame(Canvas& c) {
    const Rgb line{70, 40, 46};
    for (int x = 0; x < kSplashWidth; ++x) {
        c.set(x, 0, line);
        c.set(x, kSplashHeight - 1, line);
    }
    for (int y = 0; y < kSplashHeight; ++y) {
        c.set(0, y, line);
        c.set(kSplashWidth - 1, y, line);
    }
}

DecodedImage paint_splash() {
    Canvas c;
    paint_sky_and_ground(c);
    paint_moon(c);
    paint_skyline(c);
    paint_centred_title(c, "Umo Runtime", 22, 4, Rgb{232, 228, 236});
    paint_centred_title(c, "Vrask", 66, 3, Rgb{214, 34, 30});
    paint_frame(c);
    return c.picture();
}

}  // namespace

const DecodedImage& splash_image() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static const DecodedImage picture = paint_splash();
    return picture;
}

}  // namespace umo
