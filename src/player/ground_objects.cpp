#include "player/ground_objects.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/sorted_ids.h"

namespace umo {

namespace {

// Twice the margin of an object's own face lookup, relative to the same
// magnitudes: a query here always reaches as far as any object's would.
constexpr double kMargin = 2e-9;
// Objects with coordinates beyond this are offered always instead, so that
// one far-off object does not widen every query.
constexpr double kMaxMagnitude = 1e12;
constexpr size_t kMaxCellsPerObject = 64;
constexpr size_t kMaxCells = size_t{1} << 20;
// Objects beyond the grid's extent, past this and an eighth of those it was
// laid out for, have it laid out anew.
constexpr size_t kOutsideBeforeLayOut = 16;

}  // namespace

void GroundObjects::clear() {
    *this = GroundObjects();
}

GroundObjects::Entry& GroundObjects::entry(int32_t i) {
    const auto k = static_cast<size_t>(i);
    if (entries_.size() <= k) entries_.resize(k + 1);
    return entries_[k];
}

void GroundObjects::unlink(int32_t i, Entry& e) {
    if (e.kind == Kind::boxed) --boxes_;
    if (e.outside) --outside_;
    if (e.kind == Kind::always || e.wide) {
        erase_sorted(always_, i);
    } else if (e.kind == Kind::boxed && !cells_.empty()) {
        for (size_t cz = e.cz0; cz <= e.cz1; ++cz) {
            for (size_t cx = e.cx0; cx <= e.cx1; ++cx) erase_sorted(cell(cx, cz), i);
        }
    }
    e = Entry{};
}

void GroundObjects::link(int32_t i, Entry& e) {
    // Cells clamp what lies beyond the grid into its edge cells.
    e.outside = e.box.x0 < laid_over_.x0 || e.box.z0 < laid_over_.z0 || e.box.x1 > laid_over_.x1 ||
                e.box.z1 > laid_over_.z1;
    if (e.outside) ++outside_;
    e.cx0 = ax_.cell(e.box.x0);
    e.cx1 = ax_.cell(e.box.x1);
    e.cz0 = az_.cell(e.box.z0);
    e.cz1 = az_.cell(e.box.z1);
    e.wide = (e.cx1 - e.cx0 + 1) * (e.cz1 - e.cz0 + 1) > kMaxCellsPerObject;
    if (e.wide) {
        insert_sorted(always_, i);
        return;
    }
    for (size_t cz = e.cz0; cz <= e.cz1; ++cz) {
        for (size_t cx = e.cx0; cx <= e.cx1; ++cx) insert_sorted(cell(cx, cz), i);
    }
}

void GroundObjects::place(int32_t i, const Box& box, double magnitude) {
    if (!(magnitude <= kMaxMagnitude) || !std::isfinite(box.x0) || !std::isfinite(box.x1) ||
        !std::isfinite(box.z0) || !std::isfinite(box.z1)) {
        offer_always(i);
        return;
    }
    Entry& e = entry(i);
    unlink(i, e);
    e.kind = Kind::boxed;
    e.box = box;
    e.magnitude = magnitude;
    ++boxes_;
    magnitude_ = std::max(magnitude_, magnitude);
    // A grid laid out for far fewer objects, or over a smaller extent than
    // many now lie in, would crowd them into few cells.
    if (cells_.empty() || boxes_ > 2 * laid_out_for_ + 64) {
        lay_out();
        return;
    }
    link(i, e);
    if (outside_ > kOutsideBeforeLayOut + laid_out_for_ / 8) lay_out();
}

void GroundObjects::offer_always(int32_t i) {
    Entry& e = entry(i);
    unlink(i, e);
    e.kind = Kind::always;
    insert_sorted(always_, i);
}

void GroundObjects::remove(int32_t i) {
    if (static_cast<size_t>(i) < entries_.size()) unlink(i, entries_[static_cast<size_t>(i)]);
}

void GroundObjects::lay_out() {
    Box extent{0, 0, 0, 0};
    bool any = false;
    magnitude_ = 0;
    for (const Entry& e : entries_) {
        if (e.kind != Kind::boxed) continue;
        extent = any ? Box{std::min(extent.x0, e.box.x0), std::min(extent.z0, e.box.z0),
                           std::max(extent.x1, e.box.x1), std::max(extent.z1, e.box.z1)}
                     : e.box;
        any = true;
        magnitude_ = std::max(magnitude_, e.magnitude);
    }
    // About one object to a cell, the cells as square as the extent allows.
    const size_t target = std::clamp<size_t>(boxes_, 1, kMaxCells);
    std::tie(ax_, az_) = grid_axes(extent.x0, extent.z0, extent.x1, extent.z1, target);
    cells_.assign(ax_.cells * az_.cells, {});
    always_.clear();
    laid_over_ = extent;
    outside_ = 0;
    // In increasing order, so every cell and the always offered stay sorted.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.kind == Kind::boxed) link(static_cast<int32_t>(i), e);
        if (e.kind == Kind::always) always_.push_back(static_cast<int32_t>(i));
    }
    std::sort(always_.begin(), always_.end());
    laid_out_for_ = boxes_;
}

void GroundObjects::candidates(double px, double pz, std::vector<int32_t>& out) const {
    out.assign(always_.begin(), always_.end());
    // A boxed object's faces hold no point that is infinite or NaN.
    if (cells_.empty() || !std::isfinite(px) || !std::isfinite(pz)) return;
    const double m = kMargin * (1 + std::abs(px) + std::abs(pz) + magnitude_);
    const size_t cx0 = ax_.cell(px - m), cx1 = ax_.cell(px + m);
    const size_t cz0 = az_.cell(pz - m), cz1 = az_.cell(pz + m);
    for (size_t cz = cz0; cz <= cz1; ++cz) {
        for (size_t cx = cx0; cx <= cx1; ++cx) {
            const std::vector<int32_t>& c = cell(cx, cz);
            out.insert(out.end(), c.begin(), c.end());
        }
    }
    if (cx0 == cx1 && cz0 == cz1 && always_.empty()) return;
    // An object may sit in several cells; each is offered once, in order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace umo
