/*
 * Paints a zombie's whole texture from a small table of looks. zombie_material picks the look,
 * painted fills one atlas region after another with the painter for that body part, and the
 * finished canvas is encoded as a JPEG and wrapped as a material file. A new look needs a table
 * entry and a wider range check.
 */
#include "demo/actors/zombie_textures.h"

#include "core/error.h"
#include "demo/actors/zombie_atlas.h"
#include "demo/actors/zombie_look.h"
#include "writers/image_writers.h"

namespace umo::demo::actors {

namespace za = zombie_atlas;

namespace {

// Material n uses entry n - 1, so the order is fixed by the numbering. Where the pattern is not a
// check, stripe repeats the shirt's colour.
const ZombieLook kLooks[3] = {
    {
        .skin = rgb255(150, 168, 130),
        .rot = rgb255(96, 110, 70),
        .shirt = rgb255(205, 205, 195),
        .stripe = rgb255(205, 205, 195),
        .pattern = ShirtPattern::plain,
        .tie = true,
        .trousers = rgb255(70, 72, 78),
        .hair = rgb255(40, 34, 30),
        .shoes = rgb255(25, 22, 20),
        .sleeve_end = 0.97,
        .tatters = 0.5,
        .seed = 1000,
    },
    {
        .skin = rgb255(160, 170, 180),
        .rot = rgb255(110, 100, 120),
        .shirt = rgb255(150, 40, 36),
        .stripe = rgb255(40, 30, 30),
        .pattern = ShirtPattern::check,
        .tie = false,
        .trousers = rgb255(52, 68, 110),
        .hair = rgb255(120, 80, 40),
        .shoes = rgb255(90, 60, 40),
        .sleeve_end = 0.55,
        .tatters = 0.35,
        .seed = 2000,
    },
    {
        .skin = rgb255(170, 160, 110),
        .rot = rgb255(110, 90, 50),
        .shirt = rgb255(50, 52, 46),
        .stripe = rgb255(50, 52, 46),
        .pattern = ShirtPattern::rag,
        .tie = false,
        .trousers = rgb255(96, 76, 52),
        .hair = rgb255(20, 20, 18),
        .shoes = rgb255(60, 58, 55),
        .sleeve_end = 0.28,
        .tatters = 1.0,
        .seed = 3000,
    },
};

using Painter = Rgb (*)(const ZombieLook&, double, double);

// The painter sees u and v across its own region, with v = 0 at the bottom. Capturing z by
// reference is enough because paint_region has finished with the shader when it returns.
void paint_part(Canvas& c, const PixelRect& r, const ZombieLook& z, Painter p) {
    c.paint_region(r, [&z, p](double u, double v) { return p(z, u, v); });
}

Canvas painted(const ZombieLook& z) {
    // Pixels outside the regions below stay black, the canvas's initial colour.
    Canvas c(za::kSize, za::kSize);
    paint_part(c, za::kShirt, z, zombie_torso);
    paint_part(c, za::kHead, z, zombie_head);
    paint_part(c, za::kArm, z, zombie_arm);
    paint_part(c, za::kLeg, z, zombie_leg);
    paint_part(c, za::kHand, z, zombie_skin);
    paint_part(c, za::kShoe, z, zombie_shoe);
    paint_part(c, za::kCap, z, zombie_skin);
    paint_part(c, za::kCrown, z, zombie_hair);
    return c;
}

}  // namespace

std::vector<uint8_t> zombie_material(int32_t n) {
    // Must come before the lookup, where n = 0 would index entry -1.
    if (n < 1 || n > 3) throw Error("no zombie material Z_" + std::to_string(n));
    return write_material_file(encode_jpeg(painted(kLooks[n - 1])));
}

}  // namespace umo::demo::actors
