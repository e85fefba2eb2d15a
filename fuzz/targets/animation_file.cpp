// The animation file reader (.anim), then a start of what it read.
#include "core/binary_reader.h"
#include "core/error.h"
#include "core/random.h"
#include "scene/animation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::Random random(1);
    umo::TAnimation a(random);
    umo::BinaryReader in(data, size, "a.anim");
    try {
        a.load(in);
        a.start(1000, 1000);
    } catch (const umo::Error&) {
    }
    return 0;
}
