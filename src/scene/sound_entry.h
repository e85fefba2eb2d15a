#pragma once

#include <string>

namespace umo {

// A sound entry of the game file: the WAV path and the owner object's name.
struct SoundEntry {
    std::string ort;
    std::string parent;
};

}  // namespace umo
