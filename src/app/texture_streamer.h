#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/stream_state.h"
#include "app/texture_streamer_index.h"
#include "core/file_handle.h"
#include "platform/platform.h"
#include "render/list_inputs.h"

namespace umo {

class TORender;
class TThreadTex;
struct TAnimation;
struct TTexture;
struct World;

// Streams the base images (slot 1) of the texture sets near the player from
// textures.ums: one decode at a time on a thread of its own, the upload and
// the display-list rebuilds on the main thread, and the release of the sets
// only far sectors use. The sets whose first path has no pack entry were
// loaded from their own files and are left alone.
//
// A step reads only the objects of the window's sectors and the users of
// the sets it uploads or releases; a step after one that found nothing to
// do, with nothing it reads changed since, reads nothing. It relies on the
// world's announcements of sectors, sets and wall flags, and on being the
// only writer of the sets' names and active flags once it exists.
class TextureStreamer {
  public:
    // Streaming looks only at the level's own objects, 1 .. world.ob_l - 1,
    // and at its sectors 0 .. max_sector (the highest the level file holds).
    // The objects' lists must have been compiled from them as they are now
    // (start-up compiles them just before); from then on only the streamer
    // compiles them.
    TextureStreamer(World& world, Platform& platform, TORender& orender,
                    const std::string& program_dir, int32_t max_sector);
    // Waits for a running decode. A thread already waiting for its hand-over
    // is released by the window closing; if the window is still open it is
    // closed here, since the streamer only goes with the main window.
    ~TextureStreamer();
    TextureStreamer(const TextureStreamer&) = delete;
    TextureStreamer& operator=(const TextureStreamer&) = delete;

    // One streaming step of the frame: upload, then request or release.
    void Nachlader();
    // Starts the decoding thread for stream_texture.
    void start_texture_thread();

    // Called by the decoding thread: runs call on the main thread and waits
    // for it. False when the streamer is going or the program ends first.
    bool hand_off(const Platform::Handler& call);
    // Main thread, from the hand-over: the picture waits in the buffers.
    void picture_ready();
    // Main thread, from the hand-over: stream_texture could not be decoded.
    // It is not requested again while the pack stays as it was when the
    // request began; the next texture may be.
    void decode_failed();

    bool failed(int32_t texture) const;

    // Start-up sets it idle once it has finished.
    StreamState stream_state = StreamState::starting;
    // The request that is running and the picture handed over for it.
    int32_t stream_texture = 0;
    int32_t stream_sector = 0;
    std::vector<uint32_t> stream_pixels;  // bytes R, G, B, 255; bottom row first
    int32_t stream_width = 0;
    int32_t stream_height = 0;

  private:
    void upload();
    bool request();
    // False when it released nothing.
    bool release();

    using NameSet = std::unordered_set<std::string_view>;

    // A level object's list as the streamer last saw it compiled.
    struct CompiledList {
        uint32_t list = 0;
        int32_t texture = 0;  // the set it was compiled with
        ListInputs inputs;
    };

    bool in_window(int32_t sector) const;
    bool far(int32_t sector) const;
    TTexture* streamed_set(int32_t texture) const;
    static void add_targets(const std::vector<std::unique_ptr<TAnimation>>& animations,
                            NameSet& names);

    void record_list(int32_t i);
    const CompiledList* recorded(int32_t i) const;
    bool list_is_current(int32_t i, const NameSet& reshaped) const;
    void rebuild(int32_t i);
    // Of the objects given, those whose lists may bind one of the names.
    void rebuild_binders(std::vector<uint32_t> names, std::vector<int32_t> objects);
    void join_thread();
    // Forgets the failures once the pack has been written since they began.
    void retry_after_pack_change();

    World& world_;
    Platform& platform_;
    TORender& orender_;
    const std::string pack_path_;
    const int32_t max_sector_;
    std::vector<bool> failed_;
    bool any_failed_ = false;
    // The pack as the running request and the last failed one found it.
    std::optional<FileStamp> request_stamp_;
    std::optional<FileStamp> failed_stamp_;
    std::vector<CompiledList> compiled_;  // by object index
    // The objects whose lists were compiled with each set.
    std::unordered_map<int32_t, std::vector<int32_t>> compiled_with_;
    StreamIndex index_;
    std::vector<int32_t> active_;  // the sets active, in increasing order
    bool quiet_ = false;           // the last request and release did nothing

    // Shared with the decoding thread.
    std::mutex hand_off_mutex_;
    bool closing_ = false;
    bool handing_over_ = false;

    std::unique_ptr<TThreadTex> job_;
    std::thread thread_;
};

}  // namespace umo
