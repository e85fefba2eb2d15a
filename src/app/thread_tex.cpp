#include "app/thread_tex.h"

#include <cstring>
#include <exception>
#include <optional>
#include <utility>

#include "app/texture_streamer.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"

namespace umo {

TThreadTex::TThreadTex(TextureStreamer& streamer, std::string pack_path, int64_t entry_index)
    : streamer_(streamer), pack_path_(std::move(pack_path)), entry_index_(entry_index) {}

void TThreadTex::Execute() {
    if (decode()) {
        streamer_.hand_off([this] { hand_over(); });
    } else {
        streamer_.hand_off([this] { streamer_.decode_failed(); });
    }
}

bool TThreadTex::decode() {
    // Nothing may leave a thread: a missing pack, a short one or a broken
    // entry all come back to the main thread as a failed decode.
    try {
        const std::optional<PackEntry> entry = pack_entry_at(pack_path_, entry_index_);
        if (!entry) return false;
        const DecodedImage picture = decode_jpeg(read_pack_entry(pack_path_, *entry));
        const size_t count =
            static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
        if (picture.channels != 4 || picture.pixels.size() != count * 4) return false;
        // The decoder's rows are already R, G, B, 255 bottom row first: the
        // words GL takes as GL_RGBA bytes.
        data.resize(count);
        std::memcpy(data.data(), picture.pixels.data(), picture.pixels.size());
        width = picture.width;
        height = picture.height;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TThreadTex::hand_over() {
    streamer_.stream_width = width;
    streamer_.stream_height = height;
    // The thread ends right after the hand-over: its buffer is taken, not copied.
    streamer_.stream_pixels = std::move(data);
    streamer_.picture_ready();
}

}  // namespace umo
