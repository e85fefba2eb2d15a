#include "game/target_index.h"

#include "scene/world.h"

namespace umo {

namespace {

template <class Registry>
void index_names(const Registry& registry,
                 std::unordered_map<std::string, std::vector<int32_t>>& out) {
    out.clear();
    for (size_t i = 0; i < registry.size(); ++i) {
        out[registry[i]->name].push_back(static_cast<int32_t>(i));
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

void TargetIndex::refresh() {
    index_names(world_.objekte, objekte_);
    index_names(world_.lichter, lichter_);
    objekt_count_ = world_.objekte.size();
    licht_count_ = world_.lichter.size();
    stale_ = false;
}

template <class Registry>
std::span<const int32_t> TargetIndex::find(const Registry& registry, const ByName& by_name,
                                           const std::string& name) {
    if (stale_ || objekt_count_ != world_.objekte.size() || licht_count_ != world_.lichter.size()) {
        refresh();
    }
    auto it = by_name.find(name);
    if (it != by_name.end() && !all_named(registry, it->second, name)) {
        // A target was renamed: whatever else changed, a fresh look sees it.
        refresh();
        it = by_name.find(name);
    }
    if (it == by_name.end()) return {};
    return it->second;
}

std::span<const int32_t> TargetIndex::objekte(const std::string& name) {
    return find(world_.objekte, objekte_, name);
}

std::span<const int32_t> TargetIndex::lichter(const std::string& name) {
    return find(world_.lichter, lichter_, name);
}

}  // namespace umo
