#pragma once

#include <cstddef>
#include <utility>

namespace umo {

// One axis of a uniform grid over the ground plane: where it starts, cells
// per unit and how many cells it has.
struct GridAxis {
    double origin = 0, inv = 0;
    size_t cells = 1;

    // Monotonic in v, so a range and a query that overlap share a cell.
    size_t cell(double v) const;
};

// The x and z axes of a grid of about `target` cells over the extent
// x0..x1, z0..z1, the cells as square as the extent allows.
std::pair<GridAxis, GridAxis> grid_axes(double x0, double z0, double x1, double z1, size_t target);

}  // namespace umo
