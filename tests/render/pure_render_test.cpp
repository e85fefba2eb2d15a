/*
 * Checks render helpers with plain values in and out, without setting up a GL context. Tables of
 * cases cover the choice of image format by file ending and the cell a character takes in the
 * font. The fog tests build volumes through one helper, hand them to blend_fog with a player
 * position and compare the distances and colours with values worked out by hand. The last test
 * does the same for the loading screen's layout. Each fog test makes its own Random and volumes,
 * so the tests share no state.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "render/fog_blend.h"
#include "render/glyph_cells.h"
#include "render/image/image_file.h"
#include "render/loading_screen.h"
#include "scene/fogger.h"

namespace umo {
namespace {

// Exactly four characters count: "a.jpeg" ends in "jpeg" and "a.tga.x" in "ga.x", so neither
// matches, while ".tga" alone does. "x" covers a path shorter than an ending.
TEST(ImageKind, ChosenByTheLastFourCharactersInAnyCase) {
    const struct {
        const char* path;
        ImageKind kind;
    } cases[] = {
        {"a.bmp", ImageKind::bmp},   {"A.BmP", ImageKind::bmp},    {"a.jpg", ImageKind::jpg},
        {"a.JPG", ImageKind::jpg},   {"a.tga", ImageKind::tga},    {"a.UMT", ImageKind::umt},
        {"a.jpeg", ImageKind::none}, {"x", ImageKind::none},       {"a.png", ImageKind::none},
        {".tga", ImageKind::tga},    {"a.tga.x", ImageKind::none},
    };
    for (const auto& c : cases) EXPECT_EQ(image_kind(c.path), c.kind) << c.path;
}

// Characters without a cell of their own must still give a fixed one. Some continue a neighbouring
// range: '[' follows 'Z' to 91 - 39 = 52, '{' gives 123 - 97 = 26 and '!' gives 33 + 3 = 36, as
// '1' gives 49 + 3 = 52. Others, such as '?' (63) and '\' (92), keep their own code.
TEST(GlyphCells, FollowTheFontLayout) {
    const struct {
        char16_t c;
        int32_t cell;
    } cases[] = {
        {u'a', 0},  {u'z', 25},  {u'A', 26}, {u'Z', 51},       {u'1', 52}, {u'9', 60}, {u'0', 61},
        {u' ', 62}, {u'-', 63},  {u'_', 64}, {u':', 65},       {u'.', 66}, {u',', 67}, {u'/', 68},
        {u'=', 69}, {u'(', 70},  {u')', 71}, {u';', 72},       {u'[', 52}, {u'?', 63}, {u'!', 36},
        {u'@', 64}, {u'\\', 92}, {u'{', 26}, {u'\u00e4', 131}, {u'`', 96}, {u'<', 60}, {u']', 93},
    };
    for (const auto& c : cases) EXPECT_EQ(glyph_cell(c.c), c.cell) << int(c.c);
}

// The tests declare r before the vector of volumes, so it outlives them.
std::unique_ptr<TFogger> fogger(Random& r, std::array<double, 3> pos, Color4 ambient, Color4 fog,
                                int32_t start, int32_t ende) {
    auto f = std::make_unique<TFogger>(r);
    f->pos = pos;
    f->color = ambient;
    f->fogcol = fog;
    f->start = start;
    f->ende = ende;
    return f;
}

// The distances are 10 and 30, so the weights are 1 - 10/40 = 0.75 and 1 - 30/40 = 0.25. Start is
// 7.5 + 5 = 12.5, and the fog's red 63.75 rounds to 64.
TEST(FogBlend, TwoVolumesBlendByDistance) {
    Random r(1);
    std::vector<std::unique_ptr<TFogger>> f;
    f.push_back(fogger(r, {10, 0, 0}, {200, 0, 100, 0}, {0, 0, 255, 0}, 10, 50));
    f.push_back(fogger(r, {0, 0, -30}, {0, 100, 100, 0}, {255, 0, 0, 0}, 20, 90));
    const FogBlend b = blend_fog(f, {0, 0, 0});
    EXPECT_DOUBLE_EQ(b.start, 12.5);
    EXPECT_DOUBLE_EQ(b.end, 60);
    EXPECT_EQ(b.ambient, (std::array<uint8_t, 3>{150, 25, 100}));
    EXPECT_EQ(b.fog, (std::array<uint8_t, 3>{64, 0, 191}));
}

// Distances 0 and 45 give weights 1 and 0, so nothing of the second volume may show.
TEST(FogBlend, AtAVolumeItsValuesApplyExactly) {
    Random r(1);
    std::vector<std::unique_ptr<TFogger>> f;
    f.push_back(fogger(r, {5, 5, 5}, {1, 2, 3, 0}, {4, 5, 6, 0}, 7, 8));
    f.push_back(fogger(r, {50, 5, 5}, {90, 90, 90, 0}, {90, 90, 90, 0}, 70, 80));
    const FogBlend b = blend_fog(f, {5, 5, 5});
    EXPECT_EQ(b.ambient, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(b.fog, (std::array<uint8_t, 3>{4, 5, 6}));
    EXPECT_DOUBLE_EQ(b.start, 7);
}

TEST(FogBlend, HalvesRoundToEven) {
    Random r(1);
    std::vector<std::unique_ptr<TFogger>> f;
    f.push_back(fogger(r, {-1, 0, 0}, {255, 253, 0, 0}, {0, 0, 0, 0}, 0, 0));
    f.push_back(fogger(r, {1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0));
    const FogBlend b = blend_fog(f, {0, 0, 0});  // midway: half each
    EXPECT_EQ(b.ambient[0], 128);                // 127.5
    EXPECT_EQ(b.ambient[1], 126);                // 126.5
}

TEST(FogBlend, ThreeVolumesSumUndividedAndColoursStopAt255) {
    // Distances 10, 20, 30: weights 5/6, 4/6, 3/6, adding up to 2.
    Random r(1);
    std::vector<std::unique_ptr<TFogger>> f;
    f.push_back(fogger(r, {10, 0, 0}, {255, 90, 0, 0}, {200, 0, 30, 0}, 10, 40));
    f.push_back(fogger(r, {0, 20, 0}, {255, 90, 0, 0}, {200, 0, 60, 0}, 20, 50));
    f.push_back(fogger(r, {0, 0, -30}, {255, 90, 0, 0}, {200, 0, 90, 0}, 30, 60));
    const FogBlend b = blend_fog(f, {0, 0, 0});
    EXPECT_EQ(b.ambient, (std::array<uint8_t, 3>{255, 180, 0}));  // 510 stops at 255
    // Red reaches 200 * 2 = 400 and is capped; blue is 25 + 40 + 45 = 110.
    EXPECT_EQ(b.fog, (std::array<uint8_t, 3>{255, 0, 110}));
    EXPECT_NEAR(b.start, 110.0 / 3, 1e-9);
    EXPECT_NEAR(b.end, 290.0 / 3, 1e-9);
}

// All distances are 0 here, so their sum cannot serve as a divisor; two volumes must get 1/2 each.
TEST(FogBlend, VolumesAllAtThePlayerWeighAlike) {
    Random r(1);
    std::vector<std::unique_ptr<TFogger>> f;
    f.push_back(fogger(r, {1, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 10));
    f.push_back(fogger(r, {1, 2, 3}, {100, 0, 0, 0}, {0, 0, 0, 0}, 10, 30));
    const FogBlend b = blend_fog(f, {1, 2, 3});
    EXPECT_EQ(b.ambient[0], 50);
    EXPECT_DOUBLE_EQ(b.start, 5);
    EXPECT_DOUBLE_EQ(b.end, 20);
    // Three weigh 2/3 each, as three volumes at equal distances do.
    f.push_back(fogger(r, {1, 2, 3}, {200, 0, 0, 0}, {0, 0, 0, 0}, 50, 80));
    const FogBlend three = blend_fog(f, {1, 2, 3});
    EXPECT_EQ(three.ambient[0], 200);
    EXPECT_NEAR(three.start, 40, 1e-9);
    EXPECT_NEAR(three.end, 80, 1e-9);
}

TEST(LoadingScreenLayout, CentresThePictureControlAndPlacesTheLabelOnIt) {
    const LoadingScreenLayout l = loading_screen_layout(1920, 1080);
    EXPECT_EQ(l.image_left, 960 - 220);
    EXPECT_EQ(l.image_top, 540 - 96);
    EXPECT_EQ(l.label_left, 740 + 50);
    // The picture may start off the screen: 50 - 220 gives -170, which is not raised to 0.
    EXPECT_EQ(l.label_top, 444 + 193 - 50);
    // Integer division truncates toward zero on screens smaller than the picture.
    EXPECT_EQ(loading_screen_layout(101, 51).image_left, 50 - 220);
}

}  // namespace
}  // namespace umo
