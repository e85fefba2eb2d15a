#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/types.h"

namespace umo {

class BinaryReader;
class Random;

// A key-frame animation of objects (transform or mesh) and lights.
struct TAnimation {
    explicit TAnimation(Random& random);

    std::vector<std::array<double, 6>> pos;
    std::vector<std::vector<realo>> punkte;
    std::vector<std::vector<realo>> fnormals;
    std::vector<std::vector<realo>> normals;
    std::vector<Color4> color;
    std::vector<int32_t> keys;
    std::vector<int32_t> fade;
    std::string name;
    std::string objekt;
    int32_t art = 1;
    int32_t frame = 0;
    int32_t startframe = 0;
    int32_t endframe = 0;
    FileBool active = false;
    FileBool always = false;
    FileBool pingpong = false;
    bool ispingpong = false;

    // Reads an animation file (.anim): replaces every list and the stored flags.
    void load(const std::string& filename);
    void load(BinaryReader& in);
    // Starts a pass at the given tick counts (read twice by the caller, as the
    // clock is read once for the start and once for the end). Without keys the
    // animation is left as it is: it has nothing to play.
    void start(uint32_t start_tick, uint32_t end_tick);
};

}  // namespace umo
