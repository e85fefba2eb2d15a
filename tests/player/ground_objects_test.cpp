#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player/ground_objects.h"

namespace umo {
namespace {

// Unit squares in rows, placed one by one as a level's objects are: the grid
// is laid out over the first ones long before the last rows come.
TEST(GroundObjects, AQueryOffersOnlyTheObjectsNearItWhereverTheyWerePlaced) {
    constexpr int kCols = 40, kRows = 50;
    GroundObjects ground;
    for (int k = 0; k < kCols * kRows; ++k) {
        const double x = k % kCols, z = k / kCols;
        ground.place(k + 1, {x, z, x + 1, z + 1}, x + z + 2);
    }
    std::vector<int32_t> out;
    for (const int row : {0, kRows / 2, kRows - 1}) {
        SCOPED_TRACE(row);
        ground.candidates(20.5, row + 0.5, out);
        const int32_t under = row * kCols + 20 + 1;
        EXPECT_TRUE(std::find(out.begin(), out.end(), under) != out.end());
        EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
        // Those whose squares may touch the point's cell.
        EXPECT_LE(out.size(), 9u);
    }
}

}  // namespace
}  // namespace umo
