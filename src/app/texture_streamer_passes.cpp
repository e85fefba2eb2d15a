// The three passes of the streaming step: upload the handed-over picture,
// request the next texture of the window around the player, release the
// textures only far sectors use.

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "app/texture_streamer.h"
#include "render/gl_texture.h"
#include "render/texture_loader.h"
#include "scene/world.h"

namespace umo {

void TextureStreamer::upload() {
    stream_state = StreamState::idle;
    TTexture* set = world_.texture_at(stream_texture);
    if (!set) return;
    set->tex[0] = create_rgba_texture(stream_width, stream_height,
                                      reinterpret_cast<const uint8_t*>(stream_pixels.data()));
    set->active = true;
    const auto at = std::lower_bound(active_.begin(), active_.end(), stream_texture);
    if (at == active_.end() || *at != stream_texture) active_.insert(at, stream_texture);
    std::vector<uint32_t>().swap(stream_pixels);
    quiet_ = false;

    // Objects an animation names are drawn face by face, so that their motion
    // shows; the game's animations deform meshes too.
    NameSet animated;
    add_targets(world_.animationen, animated);
    NameSet reshaped = animated;
    add_targets(world_.game_animationen, reshaped);
    // The sector's objects and the set's users, in the order of the registry.
    const std::span<const int32_t> in_sector = index_.in_sector(stream_sector);
    const std::span<const int32_t> users = index_.users(stream_texture);
    std::vector<int32_t> objects;
    std::set_union(in_sector.begin(), in_sector.end(), users.begin(), users.end(),
                   std::back_inserter(objects));
    for (const int32_t i : objects) {
        if (i < 1 || i >= world_.level_end()) continue;
        TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
        if (o.sector == stream_sector) {
            o.listed = false;
            // A list that would compile the same again is kept.
            if (!list_is_current(i, reshaped)) rebuild(i);
            if (!animated.contains(o.name)) o.listed = true;
        } else if (o.texture == stream_texture && o.list != 0) {
            // Lists of other sectors that use the set were compiled without its image.
            rebuild(i);
        }
    }
}

bool TextureStreamer::request() {
    const int64_t first = std::max<int64_t>(0, int64_t{world_.current_sector} - 2);
    const int64_t last = std::min<int64_t>(max_sector_, int64_t{world_.current_sector} + 2);
    for (int64_t s = first; s <= last; ++s) {
        for (const int32_t i : index_.in_sector(s)) {
            const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
            if (o.wall) continue;
            const TTexture* set = streamed_set(o.texture);
            if (!set || set->active || failed(o.texture)) continue;
            stream_texture = o.texture;
            platform_.set_caption(std::to_string(stream_texture) + "|" + o.name);
            stream_sector = static_cast<int32_t>(s);
            stream_state = StreamState::decoding;
            start_texture_thread();
            return true;
        }
    }
    return false;
}

bool TextureStreamer::release() {
    // A set that an object near the player still shows stays, or it would be
    // released and requested again frame after frame. Sets go in the order
    // of their first user in the far sectors.
    std::vector<std::pair<int32_t, int32_t>> going;  // first far user, set
    for (const int32_t t : active_) {
        const TTexture* set = streamed_set(t);
        if (!set || !set->active || index_.used_in_window(t) || !index_.used_far(t)) continue;
        for (const int32_t i : index_.users(t)) {
            if (far(world_.objekte[static_cast<size_t>(i)]->sector)) {
                going.emplace_back(i, t);
                break;
            }
        }
    }
    std::sort(going.begin(), going.end());
    std::vector<uint32_t> released;
    std::vector<int32_t> binders;
    for (const auto& [user, t] : going) {
        TTexture& set = *world_.texturen[static_cast<size_t>(t)];
        set.active = false;
        active_.erase(std::lower_bound(active_.begin(), active_.end(), t));
        if (set.tex[0] != 0) released.push_back(set.tex[0]);
        const GlTexture gone(std::exchange(set.tex[0], 0u));
        const std::span<const int32_t> users = index_.users(t);
        binders.insert(binders.end(), users.begin(), users.end());
        const auto compiled = compiled_with_.find(t);
        if (compiled != compiled_with_.end()) {
            binders.insert(binders.end(), compiled->second.begin(), compiled->second.end());
        }
    }
    if (!released.empty()) rebuild_binders(std::move(released), std::move(binders));
    return !going.empty();
}

}  // namespace umo
