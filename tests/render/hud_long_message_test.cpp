#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/texture_loader.h"
#include "render_fixtures.h"

namespace umo {
namespace {

constexpr int32_t kW = 641;
constexpr int32_t kH = 121;

// Every cell of the glyph font a different colour, so that a glyph drawn in
// the wrong place or from the wrong cell shows.
uint32_t coloured_font() {
    std::vector<uint8_t> rgba;
    for (int32_t v = 0; v < 4; ++v) {
        for (int32_t c = 0; c < 80; ++c) {
            for (int32_t u = 0; u < 8; ++u) {
                rgba.insert(rgba.end(), {static_cast<uint8_t>(c * 3), static_cast<uint8_t>(u * 30),
                                         static_cast<uint8_t>(v * 60), 255});
            }
        }
    }
    return create_texture(80 * 8, 4, GL_RGBA, rgba.data());
}

class HudLongMessage : public test::RenderTest {
  protected:
    HudLongMessage() : RenderTest(kW, kH) {
        orender.font2_tex = coloured_font();
        orender.texttime = static_cast<int32_t>(platform.ticks()) + 3000;
    }
    // The frame's pixels and the primitives it sent, the HUD's included.
    std::pair<std::vector<uint8_t>, GLuint> frame_with(const std::string& message) {
        orender.toptext = message;
        GLuint query = 0, primitives = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        draw_frames(1);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
        glDeleteQueries(1, &query);
        return {gl.read_pixels(), primitives};
    }
};

// The message starts at x 10: 45 glyphs fit whole in 641 pixels and the 46th
// in part. A message of a megabyte drew all its glyphs, beyond the edge too.
// The short one is those 46 glyphs, drawn in full by any rule; two-byte and
// four-byte characters (two code units, two glyphs) before the edge show that
// the long one is cut where the whole text would be.
TEST_F(HudLongMessage, OnlyTheGlyphsThatCanShowAreDrawnWithTheSamePixels) {
    const std::string head =
        "Gr\xC3\xBC\xC3\x9F" + std::string(38, 'a') + "\xF0\x9F\x98\x80" + "z\xC3\xA4";
    const auto [short_pixels, short_primitives] = frame_with(head);
    std::string long_message = head;
    while (long_message.size() < (size_t{1} << 20)) long_message += "Lang \xC3\xA4\xF0\x9F\x98\x80";
    const auto [long_pixels, long_primitives] = frame_with(long_message);
    EXPECT_TRUE(long_pixels == short_pixels) << "the long message draws other pixels";
    EXPECT_LT(long_primitives, short_primitives + 10) << short_primitives;
}

}  // namespace
}  // namespace umo
