#include "scene/animation.h"

#include <string>

#include "core/binary_reader.h"
#include "core/random.h"
#include "scene/mesh_block.h"

namespace umo {

TAnimation::TAnimation(Random& random) : name("Animation" + std::to_string(random.below(99999))) {}

void TAnimation::load(const std::string& filename) {
    BinaryReader in = BinaryReader::open_file(filename);
    load(in);
}

void TAnimation::load(BinaryReader& in) {
    TAnimation tmp = *this;
    tmp.art = in.i32("kind");
    tmp.frame = in.i32("frame");
    tmp.startframe = in.i32("start");
    tmp.endframe = in.i32("end");
    tmp.pingpong = in.boolean("ping-pong flag");
    tmp.always = in.boolean("repeat flag");
    const int32_t k = in.count(48, "transform keys");
    tmp.pos.resize(static_cast<size_t>(k));
    for (auto& key : tmp.pos) {
        for (double& v : key) v = in.f64("transform keys");
    }
    const int32_t c = in.count(6, "colour keys");
    tmp.color.resize(static_cast<size_t>(c));
    for (auto& key : tmp.color) {
        in.bytes(key.data(), 4, "colour keys");
        in.skip(2, "colour keys");
    }
    read_ints(in, tmp.keys, "key times");
    read_ints(in, tmp.fade, "easings");
    read_frames(in, tmp.punkte, "point frames");
    read_frames(in, tmp.fnormals, "face-normal frames");
    read_frames(in, tmp.normals, "vertex-normal frames");
    *this = std::move(tmp);
}

void TAnimation::start(uint32_t start_tick, uint32_t end_tick) {
    if (keys.empty()) return;
    active = true;
    startframe = static_cast<int32_t>(start_tick);
    endframe = static_cast<int32_t>(end_tick + static_cast<uint32_t>(keys[0]));
    frame = 0;
}

}  // namespace umo
