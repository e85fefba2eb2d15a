/*
 * Keeps the list in step with the world by passing each announced index to look, and rebuilds it
 * by a full scan when read returns false. The caller gets a reference to the member, so a later
 * call may change it.
 */
#include "player/walkers.h"

#include <algorithm>

#include "scene/world.h"

namespace umo {

const std::vector<int32_t>& Walkers::of(const World& world) {
    if (!changes_.read(world, [&](int32_t i) { look(world, i); })) {
        walkers_.clear();
        for (size_t i = 1; i < world.objekte.size(); ++i) {
            if (world.objekte[i]->wall) walkers_.push_back(static_cast<int32_t>(i));
        }
    }
    return walkers_;
}

void Walkers::look(const World& world, int32_t i) {
    // One search gives both the membership test and the insertion point, so a repeated
    // announcement adds no duplicate and the order holds.
    const auto at = std::lower_bound(walkers_.begin(), walkers_.end(), i);
    const bool listed = at != walkers_.end() && *at == i;
    const bool wall = world.objekte[static_cast<size_t>(i)]->wall;
    if (wall && !listed) walkers_.insert(at, i);
    if (!wall && listed) walkers_.erase(at);
}

}  // namespace umo
