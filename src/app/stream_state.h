#pragma once

namespace umo {

// Where the texture streaming stands: it waits until start-up has finished,
// then is idle, or a decode runs, or a decoded picture waits for its upload.
enum class StreamState { starting, idle, decoding, picture_ready };

}  // namespace umo
