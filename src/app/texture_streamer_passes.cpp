// The three passes of the streaming step: upload the handed-over picture,
// request the next texture of the window around the player, release the
// textures only far sectors use.

#include <algorithm>
#include <utility>

#include "app/texture_streamer.h"
#include "render/gl_texture.h"
#include "render/texture_loader.h"
#include "scene/world.h"

namespace umo {

void TextureStreamer::upload() {
    world_.stream_state = 0;
    TTexture* set = world_.texture_at(stream_texture);
    if (!set) return;
    set->tex[0] = create_rgba_texture(stream_width, stream_height,
                                      reinterpret_cast<const uint8_t*>(stream_pixels.data()));
    set->active = true;
    std::vector<uint32_t>().swap(stream_pixels);

    // Objects an animation names are drawn face by face, so that their motion
    // shows; the game's animations deform meshes too.
    NameSet animated;
    add_targets(world_.animationen, animated);
    NameSet reshaped = animated;
    add_targets(world_.game_animationen, reshaped);
    for (int32_t i = 1; i < level_end(); ++i) {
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
    const int64_t last = std::min<int64_t>(world_.max_sector, int64_t{world_.current_sector} + 2);
    for (int64_t s = first; s <= last; ++s) {
        for (int32_t i = 1; i < level_end(); ++i) {
            const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
            if (o.sector != s || o.wall) continue;
            const TTexture* set = streamed_set(o.texture);
            if (!set || set->active || failed(o.texture)) continue;
            stream_texture = o.texture;
            platform_.set_caption(std::to_string(stream_texture) + "|" + o.name);
            stream_sector = static_cast<int32_t>(s);
            world_.stream_state = 1;
            start_texture_thread();
            return true;
        }
    }
    return false;
}

std::vector<bool> TextureStreamer::sets_used_in_window() const {
    std::vector<bool> used(world_.texturen.size(), false);
    for (int32_t i = 1; i < level_end(); ++i) {
        const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
        if (in_window(o.sector) && world_.texture_at(o.texture)) {
            used[static_cast<size_t>(o.texture)] = true;
        }
    }
    return used;
}

void TextureStreamer::release() {
    // A set that an object near the player still shows stays, or it would be
    // released and requested again frame after frame.
    const std::vector<bool> needed = sets_used_in_window();
    std::vector<uint32_t> released;
    for (int32_t i = 1; i < level_end(); ++i) {
        const TObjekt& o = *world_.objekte[static_cast<size_t>(i)];
        if (o.sector < 0 || o.sector > world_.max_sector || in_window(o.sector)) continue;
        TTexture* set = streamed_set(o.texture);
        if (!set || !set->active || needed[static_cast<size_t>(o.texture)]) continue;
        set->active = false;
        if (set->tex[0] != 0) released.push_back(set->tex[0]);
        const GlTexture gone(std::exchange(set->tex[0], 0u));
    }
    if (!released.empty()) rebuild_binders(std::move(released));
}

}  // namespace umo
