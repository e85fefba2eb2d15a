#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/error.h"
#include "demo/mesh.h"
#include "demo/vec.h"

namespace umo::test {
namespace {

using demo::Mesh;

// A grid of columns x rows unit cells in the x-y plane, its points row by row
// from the origin, s and t in repeats of the whole grid.
struct Grid {
    Mesh mesh;
    std::vector<int32_t> points;
    std::vector<std::pair<double, double>> st;
};

Grid grid_points(int32_t columns, int32_t rows) {
    Grid g;
    for (int32_t j = 0; j <= rows; ++j) {
        for (int32_t i = 0; i <= columns; ++i) {
            g.points.push_back(g.mesh.add_point({double(i), double(j), 0}, {0, 0, 1}));
            g.st.emplace_back(double(i) / columns, double(j) / rows);
        }
    }
    return g;
}

TEST(DemoMesh, GridFacesCoverEveryCellFacingTheSameWay) {
    Grid g = grid_points(2, 1);
    demo::add_grid_faces(g.mesh, g.points, g.st, 2, 1);
    ASSERT_EQ(g.mesh.flache.size(), 4u);
    ASSERT_EQ(g.mesh.flachnormals.size(), 4u);
    // The first cell's first face: its lower left, lower right and upper right
    // corners, point numbers counted from 1, texture in thousandths.
    EXPECT_EQ(g.mesh.flache[0][0], (Corner{1, 0, 0}));
    EXPECT_EQ(g.mesh.flache[0][1], (Corner{2, 500, 0}));
    EXPECT_EQ(g.mesh.flache[0][2], (Corner{5, 500, 1000}));
    EXPECT_EQ(g.mesh.flache[3][1], (Corner{6, 1000, 1000}));  // the last cell's upper right
    for (const realo& n : g.mesh.flachnormals) EXPECT_EQ(n, (realo{0, 0, 1}));
}

TEST(DemoMesh, GridFacesRefuseListsThatDoNotFitTheGrid) {
    Grid g = grid_points(2, 1);
    EXPECT_THROW(demo::add_grid_faces(g.mesh, g.points, g.st, 2, 2), Error);
    EXPECT_THROW(demo::add_grid_faces(g.mesh, g.points, g.st, 3, 1), Error);
    g.st.pop_back();
    EXPECT_THROW(demo::add_grid_faces(g.mesh, g.points, g.st, 2, 1), Error);
    EXPECT_TRUE(g.mesh.flache.empty());
}

}  // namespace
}  // namespace umo::test
