// The display lists the streaming step keeps: what each level object's list
// was compiled from, so that a step recompiles only the lists whose texture
// names, lighting or mesh may have changed since.

#include <algorithm>
#include <utility>

#include "app/texture_streamer.h"
#include "render/display_list.h"
#include "scene/world.h"

namespace umo {

void TextureStreamer::add_targets(const std::vector<std::unique_ptr<TAnimation>>& animations,
                                  NameSet& names) {
    for (const auto& a : animations) names.insert(a->objekt);
}

void TextureStreamer::record_list(int32_t i) {
    const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
    if (compiled_.size() <= static_cast<size_t>(i)) {
        compiled_.resize(static_cast<size_t>(i) + 1);
    } else {
        std::vector<int32_t>& users = compiled_with_[compiled_[static_cast<size_t>(i)].texture];
        const auto at = std::lower_bound(users.begin(), users.end(), i);
        if (at != users.end() && *at == i) users.erase(at);
    }
    compiled_[static_cast<size_t>(i)] = CompiledList{o.list, o.texture, list_inputs(world_, o)};
    std::vector<int32_t>& users = compiled_with_[o.texture];
    users.insert(std::lower_bound(users.begin(), users.end(), i), i);
}

const TextureStreamer::CompiledList* TextureStreamer::recorded(int32_t i) const {
    if (static_cast<size_t>(i) >= compiled_.size()) return nullptr;
    const CompiledList& c = compiled_[static_cast<size_t>(i)];
    // A list the streamer did not see compiled may hold anything.
    return c.list != 0 && c.list == world_.objekte[static_cast<size_t>(i)]->list ? &c : nullptr;
}

bool TextureStreamer::list_is_current(int32_t i, const NameSet& reshaped) const {
    const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
    const CompiledList* c = recorded(i);
    // Only animations change a mesh after loading.
    return c && !reshaped.contains(o.name) && c->inputs == list_inputs(world_, o);
}

void TextureStreamer::rebuild(int32_t i) {
    rebuild_display_list(orender_, *world_.objekte[static_cast<size_t>(i)]);
    record_list(i);
}

void TextureStreamer::rebuild_binders(std::vector<uint32_t> names, std::vector<int32_t> objects) {
    std::sort(names.begin(), names.end());
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    // GL hands a deleted name out again: no list may keep binding one.
    for (const int32_t i : objects) {
        if (i < 1 || i >= world_.level_end() || world_.objekte[static_cast<size_t>(i)]->list == 0) {
            continue;
        }
        const CompiledList* c = recorded(i);
        if (!c || c->inputs.binds_any_of(names)) rebuild(i);
    }
}

}  // namespace umo
