#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <memory>
#include <random>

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

constexpr int32_t kW = 160, kH = 90;

// The camera of these scenes: moved and turned about all three axes.
constexpr std::array<double, 6> kEye{1.5, 0.7, -2, 12, 30, -7};

// What a frame leaves: its pixels and the GL state that outlives it.
struct Frame {
    std::vector<uint8_t> pixels;
    std::array<float, 4> normal{};
    std::array<std::array<float, 4>, 3> texcoords{};  // units 1 to 3
    std::array<GLint, 4> blend{};                     // enabled, source, destination, active unit
    size_t left_out = 0;

    bool operator==(const Frame& o) const {
        return pixels == o.pixels && normal == o.normal && texcoords == o.texcoords &&
               blend == o.blend;
    }
};

Frame read_frame(const test::GlTestContext& gl, const TORender& orender) {
    Frame f;
    f.pixels = gl.read_pixels();
    const test::CurrentValues current = test::current_values();
    f.normal = current.normal;
    f.texcoords = current.texcoords;
    f.blend[0] = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC, &f.blend[1]);
    glGetIntegerv(GL_BLEND_DST, &f.blend[2]);
    f.blend[3] = current.active_unit;
    f.left_out = orender.left_out();
    return f;
}

// A scene built afresh in a GL context of its own, drawn frame by frame.
class Scene {
  public:
    using Build = std::function<void(Scene&)>;
    using Step = std::function<void(Scene&, int frame)>;

    explicit Scene(bool culling) : gl(kW, kH), platform(kW, kH), orender(world, platform) {
        orender.view_culling = culling;
        TObjekt& player = world.add_objekt();
        player.pos = kEye;
        const uint8_t clear[4] = {0, 0, 0, 0};
        orender.font_tex = create_texture(1, 1, GL_RGBA, clear);
        orender.font2_tex = orender.font_tex;
        set_gl_state(world);
    }

    // Frames drawn after build, step changing the scene before each.
    static std::vector<Frame> play(bool culling, const Build& build, int frames,
                                   const Step& step = nullptr) {
        Scene s(culling);
        build(s);
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            if (step) step(s, i);
            s.orender.Draw();
            out.push_back(read_frame(s.gl, s.orender));
        }
        return out;
    }

    // A box of half-size h whose centre lies at eye in the camera's own
    // coordinates (x right, y up, -z ahead), its sides along the camera's
    // axes: the child of an invisible object named "Camera" at the camera's
    // place, or, with in_world set, itself named "Camera", turned as the
    // camera and placed in world coordinates worked out by GL.
    TObjekt& box(std::array<double, 3> eye, double h, bool listed, bool in_world) {
        TObjekt& o = world.add_objekt();
        if (in_world) {
            const std::array<double, 3> c = world_of(eye);
            o.pos = {c[0], c[1], c[2], kEye[3], kEye[4], kEye[5]};
            o.name = "Camera";
        } else {
            o.pos = {eye[0], eye[1], eye[2], 0, 0, 0};
            o.parent = camera_rig();
        }
        for (int k = 0; k < 8; ++k) o.addpunkt(k & 1 ? h : -h, k & 2 ? h : -h, k & 4 ? h : -h);
        const int32_t quads[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                     {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
        const realo normals[6] = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                  {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};
        for (size_t q = 0; q < 6; ++q) {
            const auto& v = quads[q];
            o.flache.push_back(
                {Corner{v[0], 0, 0}, Corner{v[1], 1000, 0}, Corner{v[2], 1000, 1000}});
            o.flache.push_back(
                {Corner{v[0], 0, 0}, Corner{v[2], 1000, 1000}, Corner{v[3], 0, 1000}});
            o.flachnormals.push_back(normals[q]);
            o.flachnormals.push_back(normals[q]);
        }
        o.culling = true;  // both sides, so that a box around the eye shows too
        o.light = false;
        o.texture = -1;
        if (listed) {
            o.listed = true;
            compile_display_list(orender, o);
        }
        return o;
    }

    // The same box left at the origin, its points where they stand in the
    // world.
    TObjekt& box_at_origin(std::array<double, 3> eye, double h, bool listed) {
        TObjekt& o = box(eye, h, false, true);
        for (size_t k = 0; k < o.punkte.size(); ++k) {
            const std::array<double, 3> w = world_of(
                {eye[0] + (k & 1 ? h : -h), eye[1] + (k & 2 ? h : -h), eye[2] + (k & 4 ? h : -h)});
            o.punkte[k] = {w[0], w[1], w[2]};
        }
        o.pos = {};
        o.name.clear();
        ++o.mesh_serial;
        if (listed) {
            o.listed = true;
            compile_display_list(orender, o);
        }
        return o;
    }

    int32_t camera_rig() {
        if (rig_ < 0) {
            TObjekt& r = world.add_objekt();
            r.name = "Camera";
            r.pos = kEye;
            r.visible = false;
            rig_ = static_cast<int32_t>(world.objekte.size() - 1);
        }
        return rig_;
    }

    // A texture set of one texel.
    int32_t texture(std::array<uint8_t, 4> rgba, bool spec = false) {
        TTexture& t = world.add_texture();
        t.def = true;
        t.tex[0] = create_texture(1, 1, GL_RGBA, rgba.data());
        if (spec) {
            t.spec = true;
            t.tex[1] = t.tex[0];
        }
        return static_cast<int32_t>(world.texturen.size() - 1);
    }

    std::array<double, 3> world_of(std::array<double, 3> eye) const {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslated(kEye[0], kEye[1], kEye[2]);
        glRotated(kEye[4], 0, 1, 0);
        glRotated(kEye[3], 1, 0, 0);
        glRotated(kEye[5], 0, 0, 1);
        GLdouble m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        std::array<double, 3> w{};
        for (int r = 0; r < 3; ++r) {
            w[static_cast<size_t>(r)] =
                m[r] * eye[0] + m[4 + r] * eye[1] + m[8 + r] * eye[2] + m[12 + r];
        }
        return w;
    }

    test::GlTestContext gl;
    FakePlatform platform;
    World world;
    TORender orender;

  private:
    int32_t rig_ = -1;
};

// Frames with culling on and off are the same, and culling left out as many
// objects as expected in each.
void expect_same_frames(const Scene::Build& build, int frames, std::vector<size_t> left_out,
                        const Scene::Step& step = nullptr) {
    const std::vector<Frame> all = Scene::play(false, build, frames, step);
    const std::vector<Frame> culled = Scene::play(true, build, frames, step);
    for (int i = 0; i < frames; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_TRUE(all[k] == culled[k]) << "frame " << i;
        EXPECT_EQ(all[k].left_out, 0u);
        EXPECT_EQ(culled[k].left_out, left_out[k]) << "frame " << i;
    }
}

// Half the view's width and height at distance d.
double half_height(double d) {
    return d * std::tan(53.0 / 2 * M_PI / 180);
}
double half_width(double d) {
    return half_height(d) * kW / kH;
}

TEST(ViewCulling, BoxesJustBeyondEachPlaneAreLeftOutAndThoseJustWithinDrawn) {
    // Boxes whose corner nearest to a side of the view lies 0.08 beyond or
    // within it (at the box's back, distance 6.5, where the view is widest),
    // and boxes before the near plane and beyond the far one; in the camera's
    // rig and in the world, from lists and face by face.
    const double d = 6, h = 0.5, x = half_width(d + h), y = half_height(d + h);
    // The near ones stand to the right, so as to hide only a strip of the view.
    const std::array<double, 3> beyond[] = {{-x - h - 0.08, 0, -d},  {x + h + 0.08, 0, -d},
                                            {0, -y - h - 0.08, -d},  {0, y + h + 0.08, -d},
                                            {h + 0.09, 0, h + 0.02}, {0, 0, -6000}};
    const std::array<double, 3> within[] = {{-x - h + 0.08, 0, -d},  {x + h - 0.08, 0, -d},
                                            {0, -y - h + 0.08, -d},  {0, y + h - 0.08, -d},
                                            {h + 0.09, 0, h - 0.12}, {0, 0, -3000 - h + 3}};
    const auto build = [&](Scene& s) {
        int n = 0;
        for (const bool in_world : {false, true}) {
            for (const bool listed : {true, false}) {
                for (const auto& p : beyond) s.box(p, h, listed, in_world).light = n++ % 2 == 0;
                for (const auto& p : within) s.box(p, h, listed, in_world);
            }
        }
        s.box({0, 0, -d}, h, true, true);  // last, drawn in any case
        s.world.lines.push_back(std::make_unique<TLine>());
    };
    // Every box beyond (24), and the invisible rig.
    expect_same_frames(build, 3, {25, 25, 25});
}

TEST(ViewCulling, AnObjectMovedTurnedOrRecompiledIntoViewIsDrawnAtOnce) {
    // Still objects settle into the grid after the first frame; then one is
    // moved into view, one gets a new list whose points lie in view, one is
    // turned from behind the camera to before it, and one more is appended.
    std::vector<TObjekt*> boxes;
    TObjekt* turned = nullptr;
    const auto build = [&](Scene& s) {
        boxes.clear();
        for (int k = 0; k < 150; ++k) {
            boxes.push_back(&s.box({-30.0 - k, 0, -5.0 - k % 7}, 0.4, true, true));
        }
        // At the eye, turned half round, its points 5 before it: behind.
        turned = &s.box({0, 0, 0}, 0.3, true, true);
        turned->pos = kEye;
        turned->pos[4] += 180;
        for (realo& p : turned->punkte) p.z -= 5;
        rebuild_display_list(s.orender, *turned);
        s.box({0, 0, -4}, 0.3, true, true);
    };
    const auto step = [&](Scene& s, int frame) {
        if (frame == 3) {
            const std::array<double, 3> w = s.world_of({-1, 0, -5});
            boxes[10]->setpos(w[0], w[1], w[2]);
        }
        if (frame == 4) {
            // Its points moved from (-50, 0, -11) to (1, 0.5, -5) in the
            // camera's axes, which are its own.
            for (realo& p : boxes[20]->punkte) {
                p.x += 51;
                p.y += 0.5;
                p.z += 6;
            }
            rebuild_display_list(s.orender, *boxes[20]);
        }
        if (frame == 5) turned->pos[4] = kEye[4];
        if (frame == 6) {
            s.box({0.5, -0.5, -3}, 0.2, true, true);
            std::swap(s.world.objekte[s.world.objekte.size() - 1],
                      s.world.objekte[s.world.objekte.size() - 2]);
        }
    };
    expect_same_frames(build, 8, {151, 151, 151, 150, 149, 148, 148, 148}, step);
}

TEST(ViewCulling, AnObjectDrawnFaceByFaceIsDrawnAsItsMeshStandsNow) {
    // Boxes drawn face by face at the origin with their points out of view
    // settle after the first frame; then one's points are moved into view in
    // place, one gets points and a face in view appended (its serial left
    // alone), and the one before the last, lit and out of view, changes the
    // normal and texture coordinate it leaves, then is no longer lit.
    std::vector<TObjekt*> boxes;
    TObjekt* sender = nullptr;
    const auto build = [&](Scene& s) {
        boxes.clear();
        for (int k = 0; k < 150; ++k) {
            boxes.push_back(&s.box_at_origin({-30.0 - k, 0, -5.0 - k % 7}, 0.4, false));
        }
        sender = &s.box({-40, 0, -5}, 0.3, false, true);
        sender->light = true;
        // Last: in view and faceless, so that the frame ends with what the
        // sender left.
        s.box({0, 0, -4}, 0.3, false, true).flache.clear();
    };
    const auto step = [&](Scene& s, int frame) {
        if (frame == 3) {
            // From (-40, 0, -11) to (1, 0.5, -5) in the camera's axes.
            for (size_t k = 0; k < boxes[10]->punkte.size(); ++k) {
                const double h = 0.4;
                const std::array<double, 3> w = s.world_of(
                    {1 + (k & 1 ? h : -h), 0.5 + (k & 2 ? h : -h), -5 + (k & 4 ? h : -h)});
                boxes[10]->punkte[k] = {w[0], w[1], w[2]};
            }
            ++boxes[10]->mesh_serial;
        }
        if (frame == 4) {
            TObjekt& o = *boxes[20];
            for (const std::array<double, 3> at :
                 {std::array<double, 3>{-1, -0.5, -4}, {-0.5, -0.5, -4}, {-0.5, 0, -4}}) {
                const std::array<double, 3> w = s.world_of(at);
                o.punkte.push_back({w[0], w[1], w[2]});
            }
            const auto n = static_cast<int32_t>(o.punkte.size());
            o.flache.push_back({Corner{n - 2, 0, 0}, Corner{n - 1, 1000, 0}, Corner{n, 0, 1000}});
        }
        if (frame == 5) {
            sender->flachnormals.back() = {0, 0.6, 0.8};
            sender->flache.back()[2].s = 250;
        }
        if (frame == 6) sender->light = false;
    };
    const std::vector<Frame> all = Scene::play(false, build, 8, step);
    expect_same_frames(build, 8, {151, 151, 151, 150, 149, 149, 149, 149}, step);
    // The changes did show.
    EXPECT_FALSE(all[2].pixels == all[3].pixels);
    EXPECT_FALSE(all[3].pixels == all[4].pixels);
    EXPECT_FALSE(all[4].normal == all[5].normal);
    EXPECT_FALSE(all[4].texcoords == all[5].texcoords);
}

TEST(ViewCulling, RandomLevelsOfEveryShapeLookTheSameWithAndWithoutIt) {
    // Boxes from lists and face by face, placed by their position or left at
    // the origin with their points in the world, in view and out of it; each
    // frame some move, are reshaped or relit, turn invisible or come back.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<TObjekt*> boxes;
        std::mt19937 build_rng, step_rng;
        const auto build = [&](Scene& s) {
            build_rng.seed(seed);
            step_rng.seed(seed * 7919);
            boxes.clear();
            std::uniform_real_distribution<double> across(-12, 12), ahead(-40, 8);
            for (int k = 0; k < 120; ++k) {
                const std::array<double, 3> at{across(build_rng), across(build_rng) / 3,
                                               ahead(build_rng)};
                const bool listed = build_rng() % 3 == 0;
                const double h = 0.2 + (build_rng() % 5) * 0.1;
                TObjekt& o = build_rng() % 2 == 0 ? s.box_at_origin(at, h, listed)
                                                  : s.box(at, h, listed, true);
                o.light = build_rng() % 2 == 0;
                boxes.push_back(&o);
            }
            s.world.lichter.push_back(std::make_unique<TLicht>());
            TLicht& l = *s.world.lichter.back();
            l.pos = {kEye[0], kEye[1] + 3, kEye[2], 0, 0, 0};
            l.color = {255, 255, 255, 255};
        };
        const auto step = [&](Scene& s, int) {
            for (int n = 0; n < 6; ++n) {
                TObjekt& o = *boxes[step_rng() % boxes.size()];
                const double d = static_cast<double>(step_rng() % 9) - 4;
                switch (step_rng() % 5) {
                    case 0:
                        o.pos[0] += d;
                        o.pos[2] += d * 2;
                        break;
                    case 1:
                        if (o.listed) break;
                        for (realo& p : o.punkte) p.z += d * 3;
                        ++o.mesh_serial;
                        break;
                    case 2:
                        o.light = !o.light;
                        if (!o.flachnormals.empty()) o.flachnormals.back().y = d / 4;
                        break;
                    case 3:
                        o.visible = !o.visible;
                        break;
                    case 4:
                        if (o.listed) rebuild_display_list(s.orender, o);
                        break;
                }
            }
        };
        const std::vector<Frame> all = Scene::play(false, build, 12, step);
        const std::vector<Frame> culled = Scene::play(true, build, 12, step);
        size_t left_out = 0;
        for (size_t f = 0; f < all.size(); ++f) {
            EXPECT_TRUE(all[f] == culled[f]) << "frame " << f;
            left_out += culled[f].left_out;
        }
        EXPECT_GT(left_out, 12u * 20);
    }
}

TEST(ViewCulling, WhatLeftOutObjectsWouldLeaveCurrentIsPutBack) {
    // Lit objects that send no normal take the one sent before them; the
    // lines and the HUD draw with the last object's texture layers and the
    // texture coordinate the last corner sent (of a left-out object here).
    const auto build = [](Scene& s) {
        s.world.lichter.push_back(std::make_unique<TLicht>());
        TLicht& l = *s.world.lichter.back();
        l.sektion = 0;
        l.pos = {kEye[0], kEye[1] + 3, kEye[2], 0, 0, 0};
        l.color = {255, 255, 255, 255};

        TObjekt& first = s.box({0, 0.4, -4}, 0.3, false, true);  // its last normal (1, 0, 0)
        first.light = true;
        // Red on the left, green on the right.
        TTexture& halves = s.world.add_texture();
        const uint8_t rg[8] = {255, 0, 0, 255, 0, 255, 0, 255};
        halves.def = halves.spec = true;
        halves.tex[0] = halves.tex[1] = create_texture(2, 1, GL_RGBA, rg);
        const int32_t two = static_cast<int32_t>(s.world.texturen.size() - 1);
        // Out of view and lit, sending (0, 1, 0) last, and its last corner
        // s, t = 0.25, 0.75.
        auto sender = [&](bool listed) {
            TObjekt& o = s.box({-40, 0, -5}, 0.3, false, true);
            o.light = true;
            o.flachnormals.back() = {0, 1, 0};
            o.flache.back()[2].s = 250;
            o.flache.back()[2].t = 750;
            if (listed) {
                o.listed = true;
                compile_display_list(s.orender, o);
            }
        };
        for (const bool listed : {true, false}) {
            sender(listed);
            // In view and lit, sending no normal.
            TObjekt& bare = s.box({listed ? -0.6 : 0.6, 0, -4}, 0.3, false, true);
            bare.light = true;
            bare.flachnormals.clear();
            if (listed) {
                bare.listed = true;
                compile_display_list(s.orender, bare);
            }
        }
        sender(true);  // the last corner sent before the lines
        // Out of view and faceless: only state.
        TObjekt& empty = s.box({50, 0, -5}, 0.3, false, true);
        empty.flache.clear();
        empty.texture = two;
        // A line across the view.
        auto line = std::make_unique<TLine>();
        const std::array<double, 3> a = s.world_of({-1, -0.8, -3}), b = s.world_of({1, -0.8, -3});
        line->punkte = {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
        line->lines = {{0, 1}};
        line->dicke = 4;
        line->color = {255, 255, 255, 255};
        s.world.lines.push_back(std::move(line));
        // Last: faceless, with two texture layers.
        TObjekt& last = s.box({0, 0, 10}, 0.3, false, true);
        last.flache.clear();
        last.texture = two;
    };
    expect_same_frames(build, 3, {4, 4, 4});
}

TEST(ViewCulling, WithEveryObjectOutOfViewTheBlendingIsWhatTheyWouldLeave) {
    const auto build = [](Scene& s) {
        s.box({-40, 0, -5}, 0.3, true, true);
        s.box({40, 0, -5}, 0.3, false, true);
        s.box({0, 0, -5}, 0.3, true, true).visible = false;  // last: sends nothing
    };
    expect_same_frames(build, 2, {2, 2});
}

TEST(ViewCulling, ADeepChainIsPlacedByEveryLinkAndACycleEndsIt) {
    // 100 000 invisible links, each moving the next by +1 or -1 along x, the
    // outermost by 0.8; a cycle closes the chain at its top. The square at its
    // end lands 0.8 to the right of the view's centre.
    constexpr int32_t links = 100001;
    const auto build = [](Scene& s) {
        const int32_t rig = s.camera_rig();
        const int32_t first = static_cast<int32_t>(s.world.objekte.size());
        for (int32_t k = 0; k < links; ++k) {
            TObjekt& o = s.world.add_objekt();
            o.visible = false;
            o.parent = k == 0 ? rig : first + k - 1;
            o.pos[0] = k == 0 ? 0.8 : (k % 2 == 1 ? 1 : -1);
        }
        s.world.objekte[static_cast<size_t>(rig)]->parent = first + links - 1;
        TObjekt& end = s.box({0, 0, -4}, 0.1, true, false);
        end.parent = first + links - 1;
        s.box({0, 0.5, -4}, 0.05, true, true);  // last, so that the chain's end is culled or not
    };
    const std::vector<Frame> frames = Scene::play(true, build, 1);
    const Frame& f = frames[0];
    // The box's front: 0.8 to the right at distance 3.9.
    const double px = (0.8 / half_width(3.9) + 1) / 2 * kW;
    const size_t at = (static_cast<size_t>(kH / 2) * kW + static_cast<size_t>(px)) * 4;
    const size_t mirrored = (static_cast<size_t>(kH / 2) * kW + kW - static_cast<size_t>(px)) * 4;
    EXPECT_EQ(f.pixels[at], 255);
    EXPECT_EQ(f.pixels[mirrored], 0);
}

}  // namespace
}  // namespace umo
