/*
 * Settles the options in rising order of precedence: the caller's defaults, then the input
 * record's size and length, then --size and --frames. A record without frames is refused before
 * its values are used.
 */
#include "tools/play_options.h"

#include "core/error.h"

namespace umo {

PlayOptions play_options(const ToolOptions& o, int64_t default_frames, int64_t most_frames) {
    PlayOptions p;
    p.frames = default_frames;
    if (const std::optional<std::string> path = o.text("--input")) {
        p.input = read_input_record(*path);
        if (p.input.frames() == 0) throw Error(*path + ": the record holds no frames");
        p.size = {p.input.width, p.input.height};
        p.frames = p.input.frames();
    }
    p.size = o.size("--size").value_or(p.size);
    p.frames = o.count("--frames", most_frames).value_or(p.frames);
    return p;
}

}  // namespace umo
