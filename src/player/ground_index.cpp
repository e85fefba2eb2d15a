#include "player/ground_index.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "scene/objekt.h"

namespace umo {

namespace {

// Coordinates beyond this are kept out of the grid: within it, sums and
// products of the crossing test stay finite, so a bounded face provably holds
// no point outside its bounds (nor any infinite or NaN point).
constexpr double kLimit = 1e150;
// Query margin, relative to the magnitudes involved: many orders above the
// rounding of one subtraction, far below any face's size.
constexpr double kMargin = 1e-9;
// A face touching more cells than this is offered to every query instead.
constexpr size_t kMaxCellsPerFace = 64;
constexpr size_t kMaxCells = size_t{1} << 22;

bool usable(double v) {
    return std::abs(v) <= kLimit;  // false for NaN
}

}  // namespace

GroundIndex::GroundIndex(const TObjekt& g) : stamp_(g) {
    std::vector<Bounds> bounds;
    std::vector<uint32_t> bounded;
    for (size_t j = 0; j < g.flache.size(); ++j) {
        Bounds b{kLimit, kLimit, -kLimit, -kLimit};
        bool ok = true;
        for (const Corner& c : g.flache[j]) {
            if (c.point < 1 || static_cast<size_t>(c.point) > g.punkte.size()) {
                ok = false;
                break;
            }
            const realo& p = g.punkte[static_cast<size_t>(c.point) - 1];
            ok = ok && usable(p.x) && usable(p.z);
            b = {std::min(b.x0, p.x), std::min(b.z0, p.z), std::max(b.x1, p.x),
                 std::max(b.z1, p.z)};
        }
        if (ok) {
            bounds.push_back(b);
            bounded.push_back(static_cast<uint32_t>(j));
        } else {
            loose_.push_back(static_cast<uint32_t>(j));
        }
    }
    build(bounds, bounded);
}

bool GroundIndex::offers_always(const TObjekt& g) const {
    return !loose_.empty() || !usable(g.pos[0]) || !usable(g.pos[2]);
}

void GroundIndex::build(const std::vector<Bounds>& bounds, const std::vector<uint32_t>& bounded) {
    if (bounded.empty()) return;
    extent_ = bounds[0];
    for (const Bounds& b : bounds) {
        extent_ = {std::min(extent_.x0, b.x0), std::min(extent_.z0, b.z0),
                   std::max(extent_.x1, b.x1), std::max(extent_.z1, b.z1)};
    }
    magnitude_ = std::max(
        {std::abs(extent_.x0), std::abs(extent_.x1), std::abs(extent_.z0), std::abs(extent_.z1)});
    // About two faces to a cell, the cells as square as the extent allows.
    const size_t target = std::clamp<size_t>(bounded.size() / 2, 1, kMaxCells);
    std::tie(ax_, az_) = grid_axes(extent_.x0, extent_.z0, extent_.x1, extent_.z1, target);
    const size_t nx = ax_.cells, nz = az_.cells;

    // Two passes: count per cell, then fill, so each cell's faces stay in order.
    std::vector<uint32_t> count(nx * nz + 1, 0);
    std::vector<bool> gridded(bounded.size(), false);
    for (size_t i = 0; i < bounded.size(); ++i) {
        const Bounds& b = bounds[i];
        const size_t cx0 = ax_.cell(b.x0), cx1 = ax_.cell(b.x1);
        const size_t cz0 = az_.cell(b.z0), cz1 = az_.cell(b.z1);
        if ((cx1 - cx0 + 1) * (cz1 - cz0 + 1) > kMaxCellsPerFace) continue;
        gridded[i] = true;
        for (size_t cz = cz0; cz <= cz1; ++cz) {
            for (size_t cx = cx0; cx <= cx1; ++cx) ++count[cz * nx + cx + 1];
        }
    }
    std::partial_sum(count.begin(), count.end(), count.begin());
    cell_start_ = count;
    cell_faces_.resize(cell_start_.back());
    std::vector<uint32_t> next(count.begin(), count.end() - 1);
    std::vector<uint32_t> wide;
    for (size_t i = 0; i < bounded.size(); ++i) {
        if (!gridded[i]) {
            wide.push_back(bounded[i]);
            continue;
        }
        const Bounds& b = bounds[i];
        for (size_t cz = az_.cell(b.z0); cz <= az_.cell(b.z1); ++cz) {
            for (size_t cx = ax_.cell(b.x0); cx <= ax_.cell(b.x1); ++cx) {
                cell_faces_[next[cz * nx + cx]++] = bounded[i];
            }
        }
    }
    if (!wide.empty()) {
        loose_.insert(loose_.end(), wide.begin(), wide.end());
        std::sort(loose_.begin(), loose_.end());
    }
}

std::span<const uint32_t> GroundIndex::cell_faces(size_t cx, size_t cz) const {
    const size_t c = cz * ax_.cells + cx;
    return {cell_faces_.data() + cell_start_[c], cell_faces_.data() + cell_start_[c + 1]};
}

std::span<const uint32_t> GroundIndex::candidates(const TObjekt& g, double px, double pz,
                                                  std::vector<uint32_t>& scratch) const {
    scratch.clear();
    const double gx = g.pos[0], gz = g.pos[2];
    if (!usable(gx) || !usable(gz)) {
        // Far beyond any level: no bounds can be trusted, every face is tried.
        scratch.resize(g.flache.size());
        std::iota(scratch.begin(), scratch.end(), 0u);
        return scratch;
    }
    // A bounded face holds no point that is infinite or NaN.
    if (cell_start_.empty() || !std::isfinite(px) || !std::isfinite(pz)) return loose_;
    const double qx = px - gx, qz = pz - gz;
    const double m =
        kMargin * (1 + std::abs(px) + std::abs(pz) + std::abs(gx) + std::abs(gz) + magnitude_);
    // The object's x-z bounds: no face of it lies under a point outside them.
    if (qx + m < extent_.x0 || qx - m > extent_.x1 || qz + m < extent_.z0 || qz - m > extent_.z1) {
        return loose_;
    }
    const size_t cx0 = ax_.cell(qx - m), cx1 = ax_.cell(qx + m);
    const size_t cz0 = az_.cell(qz - m), cz1 = az_.cell(qz + m);
    if (cx0 == cx1 && cz0 == cz1 && loose_.empty()) return cell_faces(cx0, cz0);
    for (size_t cz = cz0; cz <= cz1; ++cz) {
        for (size_t cx = cx0; cx <= cx1; ++cx) {
            const auto faces = cell_faces(cx, cz);
            scratch.insert(scratch.end(), faces.begin(), faces.end());
        }
    }
    scratch.insert(scratch.end(), loose_.begin(), loose_.end());
    // A face may sit in several cells; each is tested once, in face order.
    std::sort(scratch.begin(), scratch.end());
    scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());
    return scratch;
}

}  // namespace umo
