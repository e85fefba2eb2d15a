/*
 * Answers which level objects stand in a sector or use a texture set, and how many users of a set
 * are near or far. update replays the announced changes through look, or rebuilds everything, and
 * only then shifts the window. The counts belong to center_, so additions and removals must be
 * made against the same centre until move_window corrects them.
 */
#include "app/texture_streamer_index.h"

#include <algorithm>

#include "core/sorted_ids.h"
#include "scene/world.h"

namespace umo {

namespace {

// A missing key gives an empty span and adds nothing to the map. The span points into the stored
// vector, so it must not be kept across an update.
template <class Map, class Key>
std::span<const int32_t> listed(const Map& map, Key key) {
    const auto it = map.find(key);
    return it == map.end() ? std::span<const int32_t>() : std::span<const int32_t>(it->second);
}

}  // namespace

bool StreamIndex::update(const World& world) {
    bool changed = false;
    // The log is read only while the index still fits the level; a log that
    // was let go means the index must be built again.
    const bool fits = built_ && world.texturen.size() == sets_;
    // look stands before the || because it must run for each change; the other way round, the
    // first true would skip the rest.
    if (!fits || !changes_.read(world, [&](int32_t i) { changed = look(world, i) || changed; })) {
        rebuild(world);
        changed = true;
    }
    if (world.current_sector != center_) {
        move_window(world.current_sector);
        changed = true;
    }
    return changed;
}

void StreamIndex::rebuild(const World& world) {
    // With placed_ empty, look takes each object as new and subtracts nothing from the cleared
    // counts.
    placed_.clear();
    by_sector_.clear();
    by_set_.clear();
    counts_.clear();
    // Must precede the loop below, as add sorts each object into window or far by this centre.
    center_ = world.current_sector;
    sets_ = world.texturen.size();
    changes_.read(world, [](int32_t) {});  // from here on
    for (size_t i = 1; i < world.objekte.size(); ++i) look(world, static_cast<int32_t>(i));
    built_ = true;
}

bool StreamIndex::look(const World& world, int32_t i) {
    if (i >= world.level_end()) return false;
    if (placed_.size() <= static_cast<size_t>(i)) placed_.resize(static_cast<size_t>(i) + 1);
    Placed& p = placed_[static_cast<size_t>(i)];
    const TObjekt& o = *world.objekte[static_cast<size_t>(i)];
    // A wall flag is read where it is used, but its change may let a request find something.
    if (p.indexed) {
        if (p.sector == o.sector && p.set == o.texture) return true;
        // Takes the object out under its old sector and set, the values it was counted with,
        // before p is overwritten.
        add(i, p.sector, p.set, -1);
    }
    p = {true, o.sector, o.texture};
    add(i, p.sector, p.set, 1);
    return true;
}

void StreamIndex::add(int32_t i, int32_t sector, int32_t set, int64_t sign) {
    if (sign > 0) {
        // The order by index matters to upload, which merges two of these lists, and to release,
        // which looks for the first far user.
        insert_sorted(by_sector_[sector], i);
        insert_sorted(by_set_[set], i);
    } else {
        erase_sorted(by_sector_[sector], i);
        erase_sorted(by_set_[set], i);
    }
    Count& c = counts_[set];
    // The window has no level limits but far has: around sector 0, an object in sector -1 counts
    // as near, and in sector -5 as neither.
    if (in_window(sector)) c.window += sign;
    if (far(sector)) c.far += sign;
}

void StreamIndex::count_sector(int64_t sector, int64_t window_sign, int64_t far_sign) {
    for (const int32_t i : in_sector(sector)) {
        Count& c = counts_[placed_[static_cast<size_t>(i)].set];
        c.window += window_sign;
        c.far += far_sign;
    }
}

// Only the sectors that leave or enter the window change their counts.
void StreamIndex::move_window(int64_t to) {
    const int64_t from = center_;
    const auto level = [this](int64_t s) { return s >= 0 && s <= max_sector_ ? 1 : 0; };
    for (int64_t s = from - 2; s <= from + 2; ++s) {
        // Going from 10 to 11, sector 8 leaves (window -1, far +1) and 13 enters (window +1, far
        // -1). If max_sector_ is 12, level(13) is 0 and far stays untouched. A jump beyond the old
        // window exchanges all five sectors.
        if (s < to - 2 || s > to + 2) count_sector(s, -1, level(s));
    }
    for (int64_t s = to - 2; s <= to + 2; ++s) {
        if (s < from - 2 || s > from + 2) count_sector(s, 1, -level(s));
    }
    center_ = to;
}

std::span<const int32_t> StreamIndex::in_sector(int64_t sector) const {
    return listed(by_sector_, sector);
}

std::span<const int32_t> StreamIndex::users(int32_t set) const {
    return listed(by_set_, set);
}

StreamIndex::Count StreamIndex::count(int32_t set) const {
    const auto it = counts_.find(set);
    return it == counts_.end() ? Count{} : it->second;
}

}  // namespace umo
