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

    std::vector<std::array<double, 6>> pos;    // transform keys: pos blocks (units, degrees)
    std::vector<std::vector<realo>> punkte;    // mesh keys: the points of each key
    std::vector<std::vector<realo>> fnormals;  // mesh keys: the face normals of each key
    std::vector<std::vector<realo>> normals;   // mesh keys: the point normals of each key
    std::vector<Color4> color;                 // colour keys for target lights, bytes
    std::vector<int32_t> keys;                 // key times (ms), descending: [0] the length, last 0
    std::vector<int32_t> fade;                 // easing: 1 in, 3 out, 4 in and out, others linear
    std::string name;                          // not read in play: scripts name it by index
    std::string objekt;                        // the name of every object and light it drives
    int32_t art = 1;                           // "kind": 1 transform (pos keys), 2 mesh keys
    int32_t frame = 0;                         // time into the current pass (ms)
    int32_t startframe = 0;                    // tick count (ms) at the start of the pass
    int32_t endframe = 0;                      // tick count (ms) at its end: startframe + keys[0]
    FileBool active = false;                   // running
    FileBool always = false;                   // repeats: a pass that ends begins again
    FileBool pingpong = false;                 // each pass that ends turns the direction round
    bool ispingpong = false;                   // the current pass runs backwards; not in the file

    // Reads an animation file (.anim): replaces every list and the stored flags.
    void load(const std::string& filename);
    void load(BinaryReader& in);
    // Starts a pass at the given tick counts (read twice by the caller, as the
    // clock is read once for the start and once for the end). Without keys the
    // animation is left as it is: it has nothing to play.
    void start(uint32_t start_tick, uint32_t end_tick);
};

}  // namespace umo
