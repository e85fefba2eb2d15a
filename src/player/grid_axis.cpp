/*
 * Sizes a uniform grid for a rectangle and turns coordinates into cell numbers, clamped at the
 * edges.
 */
#include "player/grid_axis.h"

#include <algorithm>
#include <cmath>

namespace umo {

size_t GridAxis::cell(double v) const {
    const double t = (v - origin) * inv;
    // Written as a negation so that NaN also lands in cell 0.
    if (!(t > 0)) return 0;
    if (t >= static_cast<double>(cells)) return cells - 1;
    return static_cast<size_t>(t);
}

std::pair<GridAxis, GridAxis> grid_axes(double x0, double z0, double x1, double z1, size_t target) {
    const double wx = x1 - x0, wz = z1 - z0;
    size_t nx = 1, nz = 1;
    if (wx > 0 && wz > 0) {
        // Columns for square cells: target 100 over 40 by 10 gives 20 columns and 5 rows, each
        // cell 2 by 2.
        const double ideal = std::sqrt(static_cast<double>(target) * wx / wz);
        nx = static_cast<size_t>(std::clamp(std::round(ideal), 1.0, static_cast<double>(target)));
        nz = std::max<size_t>(1, target / nx);
    } else if (wx > 0) {
        nx = target;
    } else if (wz > 0) {
        nz = target;
    }
    return {GridAxis{x0, wx > 0 ? static_cast<double>(nx) / wx : 0, nx},
            GridAxis{z0, wz > 0 ? static_cast<double>(nz) / wz : 0, nz}};
}

}  // namespace umo
