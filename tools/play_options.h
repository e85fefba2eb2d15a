#pragma once

#include <array>
#include <cstdint>

#include "platform/input_record.h"
#include "tools/tool_options.h"

namespace umo {

// What the commands that play a level (timedemo, shot) read alike: the record
// to replay, the screen size and the frames to play.
struct PlayOptions {
    InputRecord input;
    std::array<int32_t, 2> size{1280, 720};
    int64_t frames = 0;
};

// --input FILE gives the record, whose screen size and length are the
// defaults then; --size WxH and --frames N (1 .. most) override them.
PlayOptions play_options(const ToolOptions& o, int64_t default_frames, int64_t most_frames);

}  // namespace umo
