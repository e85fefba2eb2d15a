#include "app/texture_streamer.h"

#include <optional>
#include <utility>

#include "app/thread_tex.h"
#include "core/paths.h"
#include "render/image/texture_pack.h"
#include "scene/fixed_files.h"
#include "scene/world.h"

namespace umo {

TextureStreamer::TextureStreamer(World& world, Platform& platform, TORender& orender,
                                 const std::string& program_dir, int32_t max_sector)
    : world_(world),
      platform_(platform),
      orender_(orender),
      pack_path_(program_file(program_dir, level_files::kTexturePack)),
      max_sector_(max_sector),
      index_(max_sector) {
    for (int32_t i = 1; i < world_.level_end(); ++i) record_list(i);
    for (size_t t = 0; t < world_.texturen.size(); ++t) {
        if (world_.texturen[t]->active) active_.push_back(static_cast<int32_t>(t));
    }
}

TextureStreamer::~TextureStreamer() {
    bool waiting = false;
    {
        std::lock_guard lock(hand_off_mutex_);
        // Set under the same lock that reads handing_over_: a thread arriving later is turned away
        // by hand_off, one already waiting is noticed here.
        closing_ = true;
        waiting = handing_over_;
    }
    // Nobody will run the hand-over once the streamer is gone; closing the
    // window is what lets the waiting thread go.
    if (waiting && !platform_.terminating()) platform_.close_window();
    join_thread();
}

void TextureStreamer::join_thread() {
    if (thread_.joinable()) thread_.join();
}

void TextureStreamer::Nachlader() {
    // Without a pack every texture was loaded from its own file at start-up.
    if (!world_.have_texture_pack) return;
    const bool changed = index_.update(world_);
    if (stream_state == StreamState::picture_ready) upload();
    if (stream_state != StreamState::idle) return;
    retry_after_pack_change();
    // What the last step found nothing to do in is still so.
    if (quiet_ && !changed) return;
    quiet_ = false;
    if (request()) return;
    quiet_ = !release();
}

void TextureStreamer::retry_after_pack_change() {
    // A pack seen damaged may have been a copy in progress.
    if (!any_failed_ || file_stamp(pack_path_) == failed_stamp_) return;
    failed_.clear();
    any_failed_ = false;
    quiet_ = false;
}

void TextureStreamer::start_texture_thread() {
    // Taken before the thread reads, so that a pack written meanwhile counts
    // as changed after a failure.
    request_stamp_ = file_stamp(pack_path_);
    const std::optional<int64_t> entry = pack_entry_index(world_.texturen, stream_texture, 0);
    if (!entry) {
        decode_failed();
        return;
    }
    // The previous thread has handed over already and is only returning.
    join_thread();
    job_ = std::make_unique<TThreadTex>(*this, pack_path_, *entry);
    thread_ = std::thread(&TThreadTex::Execute, job_.get());
}

bool TextureStreamer::hand_off(const Platform::Handler& call) {
    {
        std::lock_guard lock(hand_off_mutex_);
        if (closing_) return false;
        handing_over_ = true;
    }
    const Platform::Handler on_main_thread = [this, &call] {
        {
            std::lock_guard lock(hand_off_mutex_);
            // Cleared before call runs, so that a later destructor does not close the window for a
            // thread that is no longer waiting.
            handing_over_ = false;
        }
        call();
    };
    // The mutex is free by now; holding it while waiting would deadlock with the handler, which
    // locks it too.
    return platform_.run_on_main_thread(on_main_thread);
}

void TextureStreamer::picture_ready() {
    stream_state = StreamState::picture_ready;
    quiet_ = false;
}

void TextureStreamer::decode_failed() {
    if (stream_texture >= 0) {
        const auto t = static_cast<size_t>(stream_texture);
        if (failed_.size() <= t) failed_.resize(t + 1, false);
        failed_[t] = true;
        any_failed_ = true;
        failed_stamp_ = request_stamp_;
    }
    stream_state = StreamState::idle;
    quiet_ = false;
}

bool TextureStreamer::failed(int32_t texture) const {
    return texture >= 0 && static_cast<size_t>(texture) < failed_.size() &&
           failed_[static_cast<size_t>(texture)];
}

bool TextureStreamer::in_window(int32_t sector) const {
    // Widened to 64 bits so that the limits cannot overflow; with current_sector 10 the window is
    // 8 to 12.
    const int64_t s = sector;
    return s >= int64_t{world_.current_sector} - 2 && s <= int64_t{world_.current_sector} + 2;
}

bool TextureStreamer::far(int32_t sector) const {
    return sector >= 0 && sector <= max_sector_ && !in_window(sector);
}

TTexture* TextureStreamer::streamed_set(int32_t texture) const {
    TTexture* set = world_.texture_at(texture);
    return set && has_pack_entry(set->pfad1) ? set : nullptr;
}

}  // namespace umo
