/*
 * Answers which objects and lights carry a name, remembering each answer, even an empty one, until
 * the registries contradict it. Each query goes through resolve, which first takes in registry
 * growth or shrinkage, then checks the remembered targets' names, and scans both registries in
 * full only when no entry is left.
 */
#include "game/target_index.h"

#include "scene/world.h"

namespace umo {

namespace {

template <class Registry>
void collect(const Registry& registry, size_t from, const std::string& name,
             std::vector<int32_t>& out) {
    for (size_t i = from; i < registry.size(); ++i) {
        if (registry[i]->name == name) out.push_back(static_cast<int32_t>(i));
    }
}

template <class Registry>
bool all_named(const Registry& registry, const std::vector<int32_t>& found,
               const std::string& name) {
    for (const int32_t i : found) {
        if (registry[static_cast<size_t>(i)]->name != name) return false;
    }
    return true;
}

}  // namespace

TargetIndex::TargetIndex(const World& world) : world_(world) {}

void TargetIndex::catch_up() {
    const size_t objects = world_.objekte.size(), lights = world_.lichter.size();
    // Remembered indices could lie past the end of a shrunken registry, so they must go before
    // still_named reads through them.
    if (objects < objekt_count_ || lights < licht_count_) found_.clear();
    if (!found_.empty()) {
        // Only the new tail is examined: growing from 10 to 12 records looks at 10 and 11, and
        // adding them at the back keeps the indices increasing.
        for (size_t i = objekt_count_; i < objects; ++i) {
            const auto it = found_.find(world_.objekte[i]->name);
            if (it != found_.end()) it->second.objekte.push_back(static_cast<int32_t>(i));
        }
        for (size_t i = licht_count_; i < lights; ++i) {
            const auto it = found_.find(world_.lichter[i]->name);
            if (it != found_.end()) it->second.lichter.push_back(static_cast<int32_t>(i));
        }
    }
    // The counts advance even when nothing is remembered, since resolve scans whole registries and
    // a later catch_up would otherwise add the same records twice.
    objekt_count_ = objects;
    licht_count_ = lights;
}

bool TargetIndex::still_named(const Targets& t, const std::string& name) const {
    return all_named(world_.objekte, t.objekte, name) && all_named(world_.lichter, t.lichter, name);
}

const TargetIndex::Targets& TargetIndex::resolve(const std::string& name) {
    catch_up();
    auto it = found_.find(name);
    if (it != found_.end() && !still_named(it->second, name)) {
        // A target was renamed: whatever else changed, a fresh look sees it.
        found_.clear();
        it = found_.end();
    }
    if (it == found_.end()) {
        Targets t;
        collect(world_.objekte, 0, name, t.objekte);
        collect(world_.lichter, 0, name, t.lichter);
        it = found_.emplace(name, std::move(t)).first;
    }
    return it->second;
}

// The span points into the remembered entry, so use it before the next query or names_changed,
// either of which may reallocate or drop that entry.
std::span<const int32_t> TargetIndex::objekte(const std::string& name) {
    return resolve(name).objekte;
}

std::span<const int32_t> TargetIndex::lichter(const std::string& name) {
    return resolve(name).lichter;
}

}  // namespace umo
