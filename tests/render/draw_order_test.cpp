#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>

#include "platform/fake_platform.h"
#include "render/display_list.h"
#include "render/gl_state.h"
#include "render/orender.h"
#include "render/texture_loader.h"
#include "render_fixtures.h"
#include "scene/world.h"
#include "support/gl_test_context.h"

namespace umo {
namespace {

constexpr int32_t kW = 96, kH = 64;

// What a frame leaves: its pixels and the GL state that outlives it.
struct Frame {
    std::vector<uint8_t> pixels;
    std::array<float, 4> normal{};
    std::array<std::array<float, 4>, 3> texcoords{};  // units 1 to 3
    std::array<GLint, 6> state{};  // blend, source, destination, alpha test, active unit, lighting
    size_t moved = 0;

    bool operator==(const Frame& o) const {
        return pixels == o.pixels && normal == o.normal && texcoords == o.texcoords &&
               state == o.state;
    }
};

// A level built afresh in a GL context of its own: the player at the origin
// looking along -z, squares facing it.
class Scene {
  public:
    using Build = std::function<void(Scene&)>;

    explicit Scene(bool plain) : gl(kW, kH), platform(kW, kH), orender(world, platform) {
        orender.plain_order = plain;
        world.add_objekt().name = "Player";
        const uint8_t clear[4] = {0, 0, 0, 0};
        orender.font_tex = create_texture(1, 1, GL_RGBA, clear);
        orender.font2_tex = orender.font_tex;
        set_gl_state(world);
    }

    static std::vector<Frame> play(bool plain, const Build& build, int frames) {
        Scene s(plain);
        build(s);
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            s.orender.Draw();
            out.push_back(s.read_frame());
        }
        return out;
    }

    // A square of half-size h at distance d, centred at (x, y), facing the
    // player, in one colour (a texture of one texel), from a list or not.
    TObjekt& square(double x, double y, double d, double h, std::array<uint8_t, 4> rgba,
                    bool listed) {
        TObjekt& o = world.add_objekt();
        o.light = false;
        o.punkte = {{x - h, y - h, -d}, {x + h, y - h, -d}, {x + h, y + h, -d}, {x - h, y + h, -d}};
        o.flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}},
                    Face{Corner{1, 0, 0}, Corner{3, 1000, 1000}, Corner{4, 0, 1000}}};
        o.flachnormals = {{0, 0, 1}, {0, 0, 1}};
        TTexture& t = world.add_texture();
        t.def = true;
        t.tex[0] = create_texture(1, 1, GL_RGBA, rgba.data());
        o.texture = static_cast<int32_t>(world.texturen.size() - 1);
        if (listed) {
            o.listed = true;
            compile_display_list(orender, o);
        }
        return o;
    }

    // A box of half-size h about the eye, seen from within (both sides drawn).
    TObjekt& enclosure(double h, std::array<uint8_t, 4> rgba) {
        TObjekt& o = square(0, 0, 0, h, rgba, false);
        o.punkte.clear();
        o.flache.clear();
        o.flachnormals.clear();
        for (int k = 0; k < 8; ++k) o.addpunkt(k & 1 ? h : -h, k & 2 ? h : -h, k & 4 ? h : -h);
        const int32_t quads[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                     {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
        for (const auto& q : quads) {
            o.flache.push_back(
                {Corner{q[0], 0, 0}, Corner{q[1], 1000, 0}, Corner{q[2], 1000, 1000}});
            o.flache.push_back(
                {Corner{q[0], 0, 0}, Corner{q[2], 1000, 1000}, Corner{q[3], 0, 1000}});
        }
        o.culling = true;
        o.listed = true;
        compile_display_list(orender, o);
        return o;
    }

    void light_above() {
        world.lichter.push_back(std::make_unique<TLicht>());
        TLicht& l = *world.lichter.back();
        l.sektion = 0;
        l.pos = {0, 3, 0, 0, 0, 0};
        l.color = {255, 255, 255, 255};
    }

    Frame read_frame() const {
        Frame f;
        f.pixels = gl.read_pixels();
        const test::CurrentValues current = test::current_values();
        f.normal = current.normal;
        f.texcoords = current.texcoords;
        f.state[0] = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC, &f.state[1]);
        glGetIntegerv(GL_BLEND_DST, &f.state[2]);
        f.state[3] = glIsEnabled(GL_ALPHA_TEST);
        f.state[4] = current.active_unit;
        f.state[5] = glIsEnabled(GL_LIGHTING);
        f.moved = orender.moved();
        return f;
    }

    test::GlTestContext gl;
    FakePlatform platform;
    World world;
    TORender orender;
};

constexpr std::array<uint8_t, 4> kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kGrey{128, 128, 128, 255}, kHalfWhite{255, 255, 255, 128};

struct OrderCase {
    const char* what;
    Scene::Build build;
    // Two objects whose swap changes the pixels (0, 0: none needed).
    std::array<size_t, 2> swap{};
    // Some objects are drawn out of index order.
    bool moves = false;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.what;
}

// Frames in the plain order and in passes are the same, and the fixture
// tells a wrong drawing from the right one: the same level with its objects
// in another order gives other pixels.
class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, PassesGiveThePixelsAndStateOfThePlainOrder) {
    const OrderCase& c = GetParam();
    constexpr int frames = 3;
    const std::vector<Frame> plain = Scene::play(true, c.build, frames);
    const std::vector<Frame> passes = Scene::play(false, c.build, frames);
    size_t moved = 0;
    for (int i = 0; i < frames; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_TRUE(plain[k] == passes[k]) << c.what << ", frame " << i;
        EXPECT_EQ(plain[k].moved, 0u);
        moved += passes[k].moved;
    }
    if (c.moves) {
        EXPECT_GT(moved, 0u) << c.what;
    }
}

const OrderCase kOrderCases[] = {
    {"equal depths: the later of two squares in one plane wins",
     [](Scene& s) {
         s.square(0, 0, 8, 3, kBlue, true);  // behind both, drawn first
         s.square(-0.5, 0, 5, 1, kRed, true);
         s.square(0.5, 0, 5, 1, kGreen, false);
         s.square(0, 0.6, 4, 0.4, kGrey, true);
     },
     {2, 3},
     true},
    {"a half transparent square between opaque ones blends with what was drawn before it",
     [](Scene& s) {
         s.square(0, 0, 6, 2, kRed, true);
         s.square(0, 0, 3, 1, kHalfWhite, true);
         // Behind the half transparent one, in front of the red: hidden by
         // the depth the half transparent one wrote.
         s.square(0, 0, 4, 1.5, kGreen, false);
         s.square(0.8, 0.8, 2, 0.3, kGrey, true);
     },
     {2, 3}},
    {"one texel short of opaque: the square still blends",
     [](Scene& s) {
         s.square(0, 0, 6, 3, kRed, true);
         TObjekt& o = s.square(0, 0, 4, 2, kGreen, false);
         const uint8_t two[8] = {0, 255, 0, 255, 0, 0, 255, 254};
         s.world.texturen.back()->tex[0] = create_texture(2, 1, GL_RGBA, two);
         o.flache[0][1].s = 1500;  // across both texels
         s.square(0, 0, 2, 0.5, kBlue, true);
         s.square(0.5, 0.5, 1.5, 0.3, kGrey, false);
     }},
    {"a lit square without normals takes the one sent before the run of opaque squares",
     [](Scene& s) {
         s.light_above();
         TObjekt& before = s.square(0, 0, 9, 4, kHalfWhite, true);
         before.light = true;
         before.flachnormals = {{0, 1, 0}, {0, 1, 0}};
         rebuild_display_list(s.orender, before);
         TObjekt& bare = s.square(-0.6, 0, 5, 0.6, kGrey, false);
         bare.light = true;
         bare.flachnormals.clear();
         // Crossing each other behind it.
         for (const double turn : {20.0, -20.0, 25.0, -25.0, 30.0, -30.0}) {
             TObjekt& t = s.square(0, 0, 0, 8, kRed, true);
             t.pos = {0, 0, -9, 0, turn, 0};
             t.culling = true;
         }
         // Sends (1, 0, 0) last, which must not stay current when the
         // squares are drawn in another order.
         TObjekt& after = s.square(0.6, 0, 5, 0.6, kGrey, true);
         after.light = true;
         after.flachnormals = {{0, 0, 1}, {1, 0, 0}};
         rebuild_display_list(s.orender, after);
         s.square(0, -0.6, 6, 0.6, kBlue, true);
     },
     {2, 9}},
    {"an enclosure drawn first goes after what lies within it, not after what touches it",
     [](Scene& s) {
         s.enclosure(12, kBlue);
         s.square(-1, 0, 6, 1, kRed, true);
         // Its corner on the enclosure's side: the two may meet there.
         s.square(10, 6, 12, 2, kGreen, true);
         s.square(1, 0, 6, 1, kGrey, false);
     },
     {},
     true},
};

INSTANTIATE_TEST_SUITE_P(Levels, DrawOrder, ::testing::ValuesIn(kOrderCases));

// The fixtures above are ones where order matters: swapping two neighbours
// changes the pixels.
TEST(DrawOrder, TheLevelsDrawOtherPixelsWithTwoObjectsSwapped) {
    for (const OrderCase& oc : kOrderCases) {
        if (oc.swap[0] == oc.swap[1]) continue;
        const auto swapped = [&](Scene& s) {
            oc.build(s);
            std::swap(s.world.objekte[oc.swap[0]], s.world.objekte[oc.swap[1]]);
        };
        const std::vector<Frame> plain = Scene::play(true, oc.build, 2);
        const std::vector<Frame> other = Scene::play(true, swapped, 2);
        EXPECT_NE(plain[1].pixels, other[1].pixels) << oc.what;
    }
}

}  // namespace
}  // namespace umo
