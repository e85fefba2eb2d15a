#include <gtest/gtest.h>

#include <GL/gl.h>

#include "render/texture_loader.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

using test::texels;

// Bytes 1, 2, 3, ... for every channel of every pixel: a row read with a
// gap, or shifted by a byte, shows at once.
std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i + 1);
    return v;
}

std::vector<uint8_t> with_alpha(const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < rgb.size(); i += 3)
        out.insert(out.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    return out;
}

// Rows of three-byte pixels are 9 or 15 bytes long, not a multiple of four:
// 24-bit pictures 3 and 5 pixels wide come out exactly, row after row, from
// TGA, UMT and BMP files alike; 32-bit ones too.
TEST(OddWidths, PicturesThreeAndFivePixelsWideLoadExactly) {
    test::GlTestContext gl{16, 16};
    FakePlatform platform;
    test::TempDir dir;
    for (const int32_t w : {3, 5}) {
        SCOPED_TRACE(w);
        const int32_t h = 3;
        const std::vector<uint8_t> rgb = counting(static_cast<size_t>(w * h * 3));
        dir.write("p.tga", write_tga(w, h, 24, rgb));
        dir.write("p.umt", write_tga(w, h, 24, rgb));
        dir.write("p.bmp", write_bmp24(w, h, rgb));
        for (const std::string file : {"p.tga", "p.umt", "p.bmp"}) {
            uint32_t name = 0;
            load_texture_file(platform, dir.path(), file, name);
            ASSERT_NE(name, 0u) << file;
            EXPECT_EQ(texels(name), with_alpha(rgb)) << file;
        }
        const std::vector<uint8_t> rgba = counting(static_cast<size_t>(w * h * 4));
        dir.write("q.tga", write_tga(w, h, 32, rgba));
        uint32_t name = 0;
        load_texture_file(platform, dir.path(), "q.tga", name);
        EXPECT_EQ(texels(name), rgba);
    }
    EXPECT_TRUE(platform.message_boxes.empty());
}

}  // namespace
}  // namespace umo
