/*
 * Paints the weapon's four texture atlases in code and returns the one asked for as material file
 * bytes. weapon_material chooses a canvas by number, encodes it as JPEG and wraps the result. Each
 * canvas builder fills rectangles of a square atlas through paint_region, handing it a painter
 * that turns the region's own u, v into a colour. The painters share no state: they work from the
 * coordinates and fixed noise seeds, so changing one region leaves the others as they were.
 */
#include "demo/actors/weapon_textures.h"

#include <cmath>
#include <numbers>

#include "core/error.h"
#include "demo/actors/weapon_atlas.h"
#include "demo/noise.h"
#include "writers/image_writers.h"

namespace umo::demo::actors {

namespace wa = weapon_atlas;

namespace {

// The seed lets two regions share the recipe without sharing a pattern. With both noises at 0 the
// brightness is 0.78, with both at 1 it is 1.08.
Rgb steel(double u, double v, uint32_t seed) {
    // Brushed round the drum: fine lines across v, a slow cloudiness over both.
    const double lines = fractal_noise(u * 3, v * 90, seed, 2);
    // The shifted seed keeps the clouds from following the lines.
    const double cloud = fractal_noise(u * 5, v * 5, seed + 7, 3);
    return rgb255(192, 196, 204) * (0.78 + 0.16 * lines + 0.14 * cloud);
}

// A drum face: six chambers with brass cartridge rims and primers, and the
// centre pin.
Rgb drum_face(double u, double v) {
    Rgb c = steel(u, v, 11) * 0.92;
    // The centres lie 0.31 apart, as in any hexagon of that radius, and two chamber radii make
    // 0.25, so neighbours stay separate. The outermost edge is 0.31 + 0.125 = 0.435 from the
    // middle, inside the face's 0.5.
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        const double cx = 0.5 + 0.31 * std::cos(a), cy = 0.5 + 0.31 * std::sin(a);
        // Painted from the widest disk to the narrowest. In another order the dark chamber would
        // cover the brass and the primer.
        c = mix(c, rgb255(30, 28, 26), disk(u, v, cx, cy, 0.125, 0.01));
        c = mix(c, rgb255(190, 150, 70), disk(u, v, cx, cy, 0.105, 0.01));
        c = mix(c, rgb255(215, 200, 170), disk(u, v, cx, cy, 0.035, 0.008));
    }
    return mix(c, rgb255(40, 40, 44), disk(u, v, 0.5, 0.5, 0.05, 0.01));
}

Canvas metal() {
    Canvas c(wa::kSize, wa::kSize);
    c.paint_region(wa::kDrumSide, [](double u, double v) { return steel(u, v, 3); });
    c.paint_region(wa::kDrumFace, drum_face);
    return c;
}

Rgb blued(double u, double v, uint32_t seed) {
    const double cloud = fractal_noise(u * 6, v * 3, seed, 4);
    // Truncating to whole cells gives one value per cell of a 256 by 128 grid, so a speck fills
    // its cell instead of flickering from sample to sample.
    const double speck =
        quick_hash01(static_cast<int32_t>(u * 256), static_cast<int32_t>(v * 128), seed);
    return rgb255(74, 79, 94) * (0.8 + 0.3 * cloud) +
           rgb255(10, 10, 12) * (speck > 0.97 ? 1.0 : 0.0);
}

// Walnut with its grain along the grip, crossed by diamond checkering.
Rgb grip(double u, double v) {
    const double grain = fractal_noise(u * 14, v * 2, 21, 4);
    Rgb wood = mix(rgb255(70, 38, 20), rgb255(118, 70, 38), grain);
    // Each distance peaks at 0.5 where a diagonal stripe meets the next, so the larger of the two
    // marks the grooves of both directions.
    const double d1 = std::fabs(std::fmod(u * 18 + v * 18, 1.0) - 0.5);
    // fmod keeps the sign of its first argument, and u - v can be negative. At u = 0, v = 0.05 the
    // sum is 99.1 and the distance 0.4; without the 100 it would be 1.4, a full groove.
    const double d2 = std::fabs(std::fmod(u * 18 - v * 18 + 100, 1.0) - 0.5);
    const double groove = smoothstep(0.36, 0.48, std::max(d1, d2));
    return wood * (1.0 - 0.35 * groove);
}

Rgb screw_head(double u, double v) {
    Rgb c = rgb255(120, 124, 132) * (0.85 + 0.2 * fractal_noise(u * 8, v * 8, 31, 2));
    // The slot is full within 0.04 of the middle row and gone at 0.07. The disk of radius 0.36
    // then ends it short of the head's own edge at 0.47.
    const double slot = 1.0 - smoothstep(0.04, 0.07, std::fabs(v - 0.5));
    c = mix(c, rgb255(25, 25, 28), slot * disk(u, v, 0.5, 0.5, 0.36, 0.02));
    return mix(rgb255(45, 48, 56), c, disk(u, v, 0.5, 0.5, 0.47, 0.03));
}

Rgb bore(double u, double v) {
    // The rim is lightened so that it stands out against the nearly black hole.
    const Rgb rim = blued(u, v, 41) * 1.3;
    return mix(rim, rgb255(6, 6, 8), disk(u, v, 0.5, 0.5, 0.30, 0.03));
}

Canvas dark_metal() {
    Canvas c(wa::kSize, wa::kSize);
    c.paint_region(wa::kBlued, [](double u, double v) { return blued(u, v, 5); });
    // Small factors on u and v stretch the clouds over the barrel. The second noise is held at 1
    // in its other coordinate, so it varies with u alone and draws streaks along v.
    c.paint_region(wa::kBarrel, [](double u, double v) {
        return blued(u * 0.2, v * 0.5, 6) * (0.9 + 0.15 * value_noise(u * 10, 1, 8));
    });
    c.paint_region(wa::kGrip, grip);
    c.paint_region(wa::kScrewHead, screw_head);
    c.paint_region(wa::kBore, bore);
    c.paint_region(wa::kWorn, [](double u, double v) { return blued(u, v, 9) * 1.35; });
    return c;
}

Rgb skin(double u, double v, uint32_t seed) {
    const double blotch = fractal_noise(u * 6, v * 6, seed, 4);
    const double pores =
        quick_hash01(static_cast<int32_t>(u * 200), static_cast<int32_t>(v * 200), seed);
    return mix(rgb255(214, 160, 128), rgb255(196, 130, 108), blotch) * (0.96 + 0.06 * pores);
}

Rgb nail(double u, double v) {
    // Scaling v by 1.4 flattens the disk to an ellipse: its centre falls at 0.95 / 1.4 = 0.68 and
    // it reaches about 0.21 along v but 0.3 along u.
    const double n = disk(u, v * 1.4, 0.5, 0.95, 0.3, 0.05);
    return mix(skin(u, v, 51), rgb255(232, 196, 186), n);
}

// Finger sides: creases at the two joints along the finger.
Rgb knuckle(double u, double v) {
    // Taking the larger crease keeps the darkening at 22 percent or less.
    const double crease = std::max(1.0 - smoothstep(0.0, 0.03, std::fabs(v - 1.0 / 3)),
                                   1.0 - smoothstep(0.0, 0.03, std::fabs(v - 2.0 / 3)));
    return skin(u, v, 61) * (1.0 - 0.22 * crease);
}

// The forearm from the wrist (v = 0): bare skin, a cuff, then the jacket's
// sleeve in olive drab.
Rgb forearm(double u, double v) {
    if (v < 0.16) return skin(u, v, 71);
    const double weave = std::fmod(u * 64 + v * 8, 1.0) < 0.5 ? 1.0 : 0.9;
    const Rgb cloth = rgb255(74, 80, 52) * (0.8 + 0.3 * fractal_noise(u * 6, v * 6, 73, 3)) * weave;
    return v < 0.22 ? cloth * 0.7 : cloth;
}

Canvas hands() {
    Canvas c(wa::kSize, wa::kSize);
    c.paint_region(wa::kSkin, [](double u, double v) { return skin(u, v, 1); });
    c.paint_region(wa::kForearm, forearm);
    c.paint_region(wa::kNail, nail);
    c.paint_region(wa::kKnuckle, knuckle);
    return c;
}

// Denim: a diagonal twill under a faded, uneven dye.
Rgb denim(double u, double v) {
    const double twill = std::fmod((u + v) * 96, 1.0) < 0.5 ? 1.0 : 0.82;
    const double fade = fractal_noise(u * 4, v * 4, 71, 4);
    return mix(rgb255(38, 52, 88), rgb255(78, 96, 134), fade) * twill;
}

// Leather round the shoe (s = 0.25 on top), laced over the instep.
Rgb leather(double u, double v) {
    const Rgb c = rgb255(74, 48, 32) * (0.8 + 0.35 * fractal_noise(u * 10, v * 10, 81, 3));
    const bool instep = std::fabs(u - 0.25) < 0.06 && v > 0.15 && v < 0.55;
    // v * 24 runs from 3.6 to 13.2 over the instep, which gives ten lace rows, the last one cut
    // short.
    const bool lace = instep && std::fmod(v * 24, 1.0) < 0.35;
    if (lace) return rgb255(200, 190, 160);
    // The seams run 0.08 to either side of the top line, just clear of the instep's 0.06, so the
    // two never compete for a point.
    const bool stitch = std::fabs(std::fabs(u - 0.25) - 0.08) < 0.006 && v < 0.6;
    return instep ? c * 0.6 : (stitch ? rgb255(160, 140, 110) : c);
}

Rgb sole(double u, double v) {
    const double tread = std::fmod(v * 12, 1.0) < 0.35 ? 0.65 : 1.0;
    return rgb255(44, 40, 36) * tread *
           (0.9 + 0.2 * quick_hash01(int32_t(u * 64), int32_t(v * 64), 91));
}

Canvas trousers() {
    Canvas c(wa::kSize, wa::kSize);
    c.paint_region(wa::kCloth, denim);
    c.paint_region(wa::kShoe, leather);
    c.paint_region(wa::kSole, sole);
    return c;
}

Canvas weapon_picture(int32_t n) {
    switch (n) {
        case 1:
            return metal();
        case 2:
            return dark_metal();
        case 3:
            return hands();
        case 4:
            return trousers();
        default:
            throw Error("no weapon material G_" + std::to_string(n));
    }
}

}  // namespace

// A number outside 1 to 4 throws in weapon_picture, before anything is encoded.
std::vector<uint8_t> weapon_material(int32_t n) {
    return write_material_file(encode_jpeg(weapon_picture(n)));
}

}  // namespace umo::demo::actors
