#include "demo/actors/zombie_textures.h"

#include "core/error.h"
#include "demo/actors/jpeg_writer.h"
#include "demo/actors/zombie_atlas.h"
#include "demo/actors/zombie_look.h"

namespace umo::actors {

namespace za = zombie_atlas;

namespace {

const ZombieLook kLooks[3] = {
    {{150, 168, 130},
     {96, 110, 70},
     {205, 205, 195},
     {205, 205, 195},
     ShirtPattern::plain,
     true,
     {70, 72, 78},
     {40, 34, 30},
     {25, 22, 20},
     0.97,
     0.5,
     1000},
    {{160, 170, 180},
     {110, 100, 120},
     {150, 40, 36},
     {40, 30, 30},
     ShirtPattern::check,
     false,
     {52, 68, 110},
     {120, 80, 40},
     {90, 60, 40},
     0.55,
     0.35,
     2000},
    {{170, 160, 110},
     {110, 90, 50},
     {50, 52, 46},
     {50, 52, 46},
     ShirtPattern::rag,
     false,
     {96, 76, 52},
     {20, 20, 18},
     {60, 58, 55},
     0.28,
     1.0,
     3000},
};

using Painter = Rgb (*)(const ZombieLook&, double, double);

void paint(Canvas& c, const PixelRect& r, const ZombieLook& z, Painter p) {
    c.paint(r, [&z, p](double u, double v, Rgb) { return p(z, u, v); });
}

std::vector<uint8_t> painted(const ZombieLook& z) {
    Canvas c(za::kSize, {});
    paint(c, za::kShirt, z, zombie_torso);
    paint(c, za::kHead, z, zombie_head);
    paint(c, za::kArm, z, zombie_arm);
    paint(c, za::kLeg, z, zombie_leg);
    paint(c, za::kHand, z, zombie_skin);
    paint(c, za::kShoe, z, zombie_shoe);
    paint(c, za::kCap, z, zombie_skin);
    paint(c, za::kCrown, z, zombie_hair);
    return c.rgb_bytes();
}

}  // namespace

std::vector<uint8_t> zombie_material(int32_t n) {
    if (n < 1 || n > 3) throw Error("no zombie material Z_" + std::to_string(n));
    return material_file(encode_jpeg(painted(kLooks[n - 1]), za::kSize, za::kSize, 90));
}

}  // namespace umo::actors
