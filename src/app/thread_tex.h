#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

class TextureStreamer;

// One decoding request, run on its own thread: reads one entry of the
// texture pack by seeking to it, decodes the JPEG and hands the picture to
// the main thread, waiting until the main thread has taken it.
class TThreadTex {
  public:
    TThreadTex(TextureStreamer& streamer, std::string pack_path, int64_t entry_index);

    // The thread's work.
    void Execute();
    // Main thread: the picture into the streaming buffers.
    void hand_over();

    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> data;  // bytes R, G, B, 255; bottom row first

  private:
    bool decode();

    TextureStreamer& streamer_;
    const std::string pack_path_;
    const int64_t entry_index_;
};

}  // namespace umo
