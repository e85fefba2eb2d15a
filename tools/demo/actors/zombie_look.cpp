/*
 * Computes the colour of a zombie's skin, clothes and hair at a point of each atlas region. The
 * region painters choose a base colour by position and then layer wear over it: weave first, then
 * holes that show skin, then blood, so that blood also covers what a tear lays bare. Everything
 * that varies comes from the ZombieLook passed in. Its seed is shifted by a different amount for
 * most of the noises, so that blood, holes and blotches do not follow one another.
 */
#include "demo/actors/zombie_look.h"

#include <cmath>

#include "demo/noise.h"

namespace umo::demo::actors {

namespace {

constexpr Rgb kBlood = rgb255(96, 8, 6);

// Dark dried blood in patches where the noise runs high.
Rgb bloodied(const ZombieLook& z, Rgb c, double u, double v, double amount) {
    // An amount of 0.3 starts the blood at a noise of 0.70 and completes it at 0.75. A larger
    // amount lowers both limits and spreads the patches; 15 percent of the colour below still
    // shows.
    const double n = fractal_noise(u * 7, v * 7, z.seed + 101, 4);
    return mix(c, kBlood, smoothstep(1.0 - amount, 1.05 - amount, n) * 0.85);
}

// Cloth torn open where the noise runs high: the skin shows through.
Rgb torn(const ZombieLook& z, Rgb cloth, double u, double v) {
    // Tatters of 1 open holes from a noise of 0.70, tatters of 0 from 0.80, so even whole clothes
    // can tear where the noise goes higher.
    const double n = fractal_noise(u * 9, v * 9, z.seed + 202, 3);
    const double hole = smoothstep(0.8 - 0.1 * z.tatters, 0.82 - 0.1 * z.tatters, n);
    return mix(cloth, zombie_skin(z, u, v) * 0.8, hole);
}

// Cloth: a fine grain and an uneven, faded dye.
Rgb weave(const ZombieLook& z, Rgb c, double u, double v) {
    const double grain =
        quick_hash01(static_cast<int32_t>(u * 128), static_cast<int32_t>(v * 128), z.seed);
    return c * (0.85 + 0.15 * grain) * (0.85 + 0.3 * fractal_noise(u * 5, v * 5, z.seed + 3, 3));
}

Rgb shirt_cloth(const ZombieLook& z, double u, double v) {
    Rgb c = z.shirt;
    if (z.pattern == ShirtPattern::check) {
        // One stripe alone mixes in the stripe colour; where two cross it is used in full but
        // darker, as in woven check.
        const bool a = std::fmod(u * 12, 1.0) < 0.35, b = std::fmod(v * 10, 1.0) < 0.35;
        c = a && b ? z.stripe * 0.7 : (a || b ? mix(z.shirt, z.stripe, 0.6) : z.shirt);
    }
    return weave(z, c, u, v);
}

// Zero at the front and 0.5 at the back. It is the same on both sides, so features drawn from it
// come out symmetrical.
double front_distance(double u) {
    return std::fabs(u - 0.5);
}

Rgb shirt_front(const ZombieLook& z, Rgb c, double u, double v) {
    const double f = front_distance(u);
    // The tie widens downwards: its half width is 0.025 at v = 0.9 and 0.037 at v = 0.3. It is
    // tested first and so covers the collar.
    if (z.tie && f < 0.025 + (0.9 - v) * 0.02 && v > 0.3 && v < 0.92)
        return weave(z, rgb255(34, 40, 70), u, v);
    if (!z.tie && f < 0.006) return c * 0.75;              // the button placket
    if (v > 0.88 && f < 0.12 && f > 0.03) return c * 1.1;  // collar
    return c;
}

}  // namespace

Rgb zombie_skin(const ZombieLook& z, double u, double v) {
    const double blotch = fractal_noise(u * 6, v * 6, z.seed + 11, 4);
    // Veins follow the line where the noise crosses 0.5, which makes thin winding curves instead
    // of patches.
    const double veins =
        1.0 - smoothstep(0.0, 0.02, std::fabs(fractal_noise(u * 3, v * 3, z.seed + 12, 3) - 0.5));
    return mix(z.skin, z.rot, smoothstep(0.45, 0.75, blotch)) * (1.0 - 0.18 * veins);
}

Rgb zombie_torso(const ZombieLook& z, double u, double v) {
    if (v < 0.22) return bloodied(z, torn(z, weave(z, z.trousers, u, v), u, v), u, v, 0.1);
    if (v < 0.26) return weave(z, rgb255(40, 30, 24), u, v);  // the belt
    Rgb c = z.pattern == ShirtPattern::rag ? weave(z, z.shirt, u, v) : shirt_cloth(z, u, v);
    c = torn(z, shirt_front(z, c, u, v), u, v);
    // The blood amount rises from 0.25 at the back to 0.45 at the front.
    return bloodied(z, c, u, v, 0.25 + 0.2 * (1.0 - 2 * front_distance(u)));
}

Rgb zombie_head(const ZombieLook& z, double u, double v) {
    const double f = front_distance(u);
    // Hair starts at v = 0.8 above the face and comes down to 0.45 at the sides and back.
    const double hair_line = 0.8 - 0.35 * smoothstep(0.12, 0.3, f);
    if (v > hair_line) return zombie_hair(z, u, v);
    Rgb c = zombie_skin(z, u, v);
    // Eye sockets, the glint of an eye, the shadow of the nose.
    c = mix(c, rgb255(20, 10, 10), disk(f, v, 0.055, 0.67, 0.03, 0.01));
    // One disk at distance 0.055 paints both eyes, at u = 0.445 and 0.555.
    c = mix(c, rgb255(230, 220, 150), disk(f, v, 0.055, 0.665, 0.009, 0.004));
    c = mix(c, z.rot * 0.7, disk(f, v, 0.0, 0.55, 0.022, 0.015));
    // Shrinking f by 0.6 widens the mouth to 0.05 on either side, against 0.03 up and down.
    const double mouth = disk(f * 0.6, v, 0.0, 0.40, 0.03, 0.006);
    const bool tooth = std::fmod(u * 90, 1.0) < 0.5 && std::fabs(v - 0.40) < 0.012;
    c = mix(c, tooth ? rgb255(200, 190, 150) : rgb255(50, 5, 5), mouth);
    return bloodied(z, c, u, v, v < 0.45 ? 0.3 : 0.08);
}

Rgb zombie_arm(const ZombieLook& z, double u, double v) {
    if (v < z.sleeve_end) return bloodied(z, torn(z, shirt_cloth(z, u, v), u, v), u, v, 0.15);
    return bloodied(z, zombie_skin(z, u, v), u, v, 0.12);
}

Rgb zombie_leg(const ZombieLook& z, double u, double v) {
    Rgb c = torn(z, weave(z, z.trousers, u, v), u, v);
    c = c * (1.0 - 0.35 * smoothstep(0.7, 1.0, v));  // mud towards the ankles
    return bloodied(z, c, u, v, 0.1);
}

Rgb zombie_shoe(const ZombieLook& z, double u, double v) {
    return z.shoes * (0.75 + 0.35 * fractal_noise(u * 8, v * 8, z.seed + 31, 3));
}

Rgb zombie_hair(const ZombieLook& z, double u, double v) {
    const double strands = fractal_noise(u * 40, v * 6, z.seed + 41, 2);
    // Bald patches let the darkened skin through where a coarse noise passes 0.7.
    const double bald = smoothstep(0.7, 0.75, fractal_noise(u * 4, v * 4, z.seed + 42, 3));
    return mix(z.hair * (0.7 + 0.5 * strands), zombie_skin(z, u, v) * 0.85, bald);
}

}  // namespace umo::demo::actors
