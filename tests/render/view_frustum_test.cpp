#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "render/drawn_shape.h"
#include "render/parent_chain.h"
#include "render/view_frustum.h"
#include "scene/world.h"

namespace umo {
namespace {

std::array<double, 4> clip_of(const Matrix4& m, const std::array<double, 3>& p) {
    std::array<double, 4> c{};
    for (int row = 0; row < 4; ++row) {
        c[static_cast<size_t>(row)] =
            m.at(row, 0) * p[0] + m.at(row, 1) * p[1] + m.at(row, 2) * p[2] + m.at(row, 3);
    }
    return c;
}

bool inside_clip(const std::array<double, 4>& c) {
    return std::abs(c[0]) <= c[3] && std::abs(c[1]) <= c[3] && std::abs(c[2]) <= c[3];
}

// Whether every corner of b lies beyond the same one of the six planes.
bool corners_beyond_one_plane(const Matrix4& m, const Box& b) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const double sign : {1.0, -1.0}) {
            bool all = true;
            for (int k = 0; k < 8 && all; ++k) {
                const std::array<double, 3> p{k & 1 ? b.hi[0] : b.lo[0], k & 2 ? b.hi[1] : b.lo[1],
                                              k & 4 ? b.hi[2] : b.lo[2]};
                const std::array<double, 4> c = clip_of(m, p);
                all = c[3] + sign * c[static_cast<size_t>(axis)] < 0;
            }
            if (all) return true;
        }
    }
    return false;
}

// A camera both moved and turned about all three axes, as Draw sets it.
Matrix4 turned_view() {
    return perspective(53.0, 16.0 / 9.0, 0.1, 3000.0) * rotation(-10, 2) * rotation(-25, 0) *
           rotation(-120, 1) * translation(-3.5f, -1.25f, 7.0f);
}

TEST(ViewFrustum, ABoxIsExcludedExactlyWhenItsCornersLieBeyondOnePlane) {
    // Random boxes of every size around the camera: none that holds a point
    // inside the view is excluded, and every box whose corners all lie beyond
    // one plane by a clear margin is. Both kinds occur many times.
    const Matrix4 view = turned_view();
    const ViewFrustum frustum(view);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(-60, 60), size(0.01, 8);
    int seen = 0, excluded = 0;
    for (int n = 0; n < 20000; ++n) {
        Box b;
        for (size_t k = 0; k < 3; ++k) {
            b.lo[k] = place(random) + (k == 0 ? 3.5 : k == 1 ? 1.25 : -7.0);
            b.hi[k] = b.lo[k] + size(random);
        }
        const bool out = frustum.excludes(b, 7);
        if (out) {
            ++excluded;
            EXPECT_TRUE(corners_beyond_one_plane(view, b));
            // No point of an excluded box is inside.
            for (int k = 0; k < 27; ++k) {
                const std::array<double, 3> p{b.lo[0] + (b.hi[0] - b.lo[0]) * (k % 3) / 2,
                                              b.lo[1] + (b.hi[1] - b.lo[1]) * (k / 3 % 3) / 2,
                                              b.lo[2] + (b.hi[2] - b.lo[2]) * (k / 9) / 2};
                EXPECT_FALSE(inside_clip(clip_of(view, p)));
            }
        } else {
            ++seen;
            // Not excluded although beyond a plane: only within the
            // rounding margin of it, so that growing it a little ends that.
            if (corners_beyond_one_plane(view, b)) {
                Box grown = b;
                for (size_t k = 0; k < 3; ++k) {
                    grown.lo[k] -= 0.05;
                    grown.hi[k] += 0.05;
                }
                EXPECT_FALSE(corners_beyond_one_plane(view, grown));
            }
        }
    }
    EXPECT_GT(seen, 1000);
    EXPECT_GT(excluded, 1000);
}

TEST(ViewFrustum, EachOfTheSixPlanesExcludesWhatLiesJustBeyondIt) {
    // Looking along -z from the origin: boxes 0.05 beyond and 0.05 within
    // each plane, at distance 10 (the far plane at 3000).
    const double aspect = 2.0;
    const ViewFrustum frustum(perspective(53.0, aspect, 0.1, 3000.0));
    const double t = std::tan(53.0 / 2 * M_PI / 180);
    const double d = 10, x = d * t * aspect, y = d * t;
    auto box = [](double x0, double y0, double z0, double x1, double y1, double z1) {
        return Box{{x0, y0, z0}, {x1, y1, z1}};
    };
    struct Case {
        const char* plane;
        Box beyond, within;
    };
    const Case cases[] = {
        {"left", box(-x - 1.05, -0.5, -d, -x - 0.05, 0.5, -d),
         box(-x - 1, -0.5, -d, -x + 0.05, 0.5, -d)},
        {"right", box(x + 0.05, -0.5, -d, x + 1, 0.5, -d), box(x - 0.05, -0.5, -d, x + 1, 0.5, -d)},
        {"bottom", box(-0.5, -y - 1, -d, 0.5, -y - 0.05, -d),
         box(-0.5, -y - 1, -d, 0.5, -y + 0.05, -d)},
        {"top", box(-0.5, y + 0.05, -d, 0.5, y + 1, -d), box(-0.5, y - 0.05, -d, 0.5, y + 1, -d)},
        {"near", box(-0.01, -0.01, -0.095, 0.01, 0.01, 1),
         box(-0.01, -0.01, -0.105, 0.01, 0.01, 1)},
        {"far", box(-1, -1, -6000, 1, 1, -5000), box(-1, -1, -6000, 1, 1, -2999.5)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(frustum.excludes(c.beyond, 10)) << c.plane;
        EXPECT_FALSE(frustum.excludes(c.within, 10)) << c.plane;
    }
    // A box with a coordinate that is not a number is never excluded.
    EXPECT_FALSE(frustum.excludes(box(NAN, 100, 100, NAN, 101, 101), 10));
    EXPECT_TRUE(frustum.excludes(box(100, 100, 100, 101, 101, 101), 10));
}

TEST(ViewFrustum, TheBoxOfATurnedBoxHoldsEveryTurnedCorner) {
    const Matrix4 m = translation(2, -1, 4) * rotation(30, 1) * rotation(-70, 0) * rotation(15, 2);
    const Box b{{-1, -2, -0.5}, {3, 0.5, 0.25}};
    const Box t = transform_box(m, b);
    for (int k = 0; k < 8; ++k) {
        const std::array<double, 3> p{k & 1 ? b.hi[0] : b.lo[0], k & 2 ? b.hi[1] : b.lo[1],
                                      k & 4 ? b.hi[2] : b.lo[2]};
        const std::array<double, 4> c = clip_of(m, p);
        for (size_t a = 0; a < 3; ++a) {
            EXPECT_GE(c[a], t.lo[a] - 1e-9);
            EXPECT_LE(c[a], t.hi[a] + 1e-9);
        }
    }
    // And it is the smallest such box: each face touches a corner.
    EXPECT_NEAR(
        t.hi[0] - t.lo[0],
        4.0 * std::abs(m.at(0, 0)) + 2.5 * std::abs(m.at(0, 1)) + 0.75 * std::abs(m.at(0, 2)),
        1e-9);
}

class ParentChains : public ::testing::Test {
  protected:
    // Objects 1..n after the player; parents as given.
    void make(const std::vector<int32_t>& parents) {
        world.objekte.clear();
        world.add_objekt();
        for (const int32_t p : parents) world.add_objekt().parent = p;
    }
    std::vector<size_t> walk(size_t i) {
        std::vector<size_t> indices;
        for (const TObjekt* o : chain.walk(world, *world.objekte[i])) {
            for (size_t k = 0; k < world.objekte.size(); ++k) {
                if (world.objekte[k].get() == o) indices.push_back(k);
            }
        }
        return indices;
    }
    World world;
    ParentChain chain;
};

TEST_F(ParentChains, AChainEndsAtAMissingParentOrAtOneMetBefore) {
    struct Case {
        const char* what;
        std::vector<int32_t> parents;  // of objects 1, 2, ...
        size_t from;
        std::vector<size_t> chain;
    };
    const Case cases[] = {
        {"no parent", {-1}, 1, {1}},
        {"two up", {-1, 1, 2}, 3, {3, 2, 1}},
        {"parent outside objekte", {9, 1}, 2, {2, 1}},
        {"own parent", {1}, 1, {1}},
        {"back to the start", {3, 1, 2}, 3, {3, 2, 1}},
        {"into a loop above", {2, 3, 2}, 1, {1, 2, 3}},
        {"the player as parent", {0}, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        make(c.parents);
        EXPECT_EQ(walk(c.from), c.chain) << c.what;
        // A second walk is not confused by the marks of the first.
        EXPECT_EQ(walk(c.from), c.chain) << c.what << ", again";
    }
}

TEST_F(ParentChains, ALongChainIsWalkedOnceAndItsLoopCut) {
    // 200 000 objects, each the parent of the next, the outermost the child
    // of the innermost: every object once, innermost first.
    constexpr int32_t n = 200000;
    std::vector<int32_t> parents(n);
    for (int32_t i = 0; i < n; ++i) parents[static_cast<size_t>(i)] = i;  // object i+1's is i
    parents[0] = n;
    make(parents);
    const std::vector<const TObjekt*>& c = chain.walk(world, *world.objekte[n]);
    ASSERT_EQ(c.size(), static_cast<size_t>(n));
    EXPECT_EQ(c.front(), world.objekte[n].get());
    EXPECT_EQ(c.back(), world.objekte[1].get());
}

TEST(DrawnShape, TheBoxHoldsThePointsOfDrawnFacesAndTheLastCornerIsWhatStaysCurrent) {
    Random random(1);
    TObjekt o(random);
    o.punkte = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {50, 50, 50}, {-3, 0.5, 1}};
    const Face a{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 0, 1000}};
    const Face b{Corner{1, 0, 0}, Corner{5, 250, 125}, Corner{2, 750, 500}};
    const Face bad{Corner{1, 0, 0}, Corner{9, 0, 0}, Corner{4, 0, 0}};  // point 9 is missing
    o.flache = {a, b, bad};
    o.flachnormals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    o.normals = {{1, 0, 0}, {0.6, 0.8, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};
    o.light = true;
    o.solid = true;

    DrawnShape s = measure_shape(o);
    ASSERT_TRUE(s.has_faces);
    // Point 4 belongs only to the face that is not drawn.
    EXPECT_EQ(s.box.lo, (std::array<double, 3>{-3, 0, 0}));
    EXPECT_EQ(s.box.hi, (std::array<double, 3>{1, 2, 1}));
    EXPECT_EQ(s.texcoord, (std::array<float, 2>{0.75f, 0.5f}));
    EXPECT_TRUE(s.leaves_normal);
    EXPECT_EQ(s.normal, (std::array<float, 3>{0, 1, 0}));  // face b's

    o.solid = false;  // point normals replace the face's
    s = measure_shape(o);
    EXPECT_EQ(s.normal, (std::array<float, 3>{0.6f, 0.8f, 0}));  // point 2's
    o.light = false;                                             // unlit objects send no normal
    EXPECT_FALSE(measure_shape(o).leaves_normal);
    o.light = true;
    o.normals.pop_back();
    o.flachnormals.pop_back();  // neither list fits: no normal
    EXPECT_FALSE(measure_shape(o).leaves_normal);

    o.flache = {bad};
    EXPECT_FALSE(measure_shape(o).has_faces);
}

}  // namespace
}  // namespace umo
