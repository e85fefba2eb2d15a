/*
 * Gives a key-frame animation its random default name, fills it from a file by way of a copy, and
 * sets the tick window of a pass.
 */
#include "scene/animation.h"

#include <string>

#include "core/binary_reader.h"
#include "core/random.h"
#include "scene/record_layouts.h"
#include "scene/record_read.h"

namespace umo {

TAnimation::TAnimation(Random& random) : name("Animation" + std::to_string(random.below(99999))) {}

void TAnimation::load(const std::string& filename) {
    BinaryReader in = BinaryReader::open_file(filename);
    load(in);
}

void TAnimation::load(BinaryReader& in) {
    TAnimation tmp = *this;
    read_record(in, tmp, kAnimationFileFields);
    *this = std::move(tmp);
}

void TAnimation::start(uint32_t start_tick, uint32_t end_tick) {
    if (keys.empty()) return;
    active = true;
    startframe = static_cast<int32_t>(start_tick);
    // The two ticks may differ: 5000 and 5001 with keys[0] = 800 give a window of 5000 to 5801.
    endframe = static_cast<int32_t>(end_tick + static_cast<uint32_t>(keys[0]));
    frame = 0;
}

}  // namespace umo
