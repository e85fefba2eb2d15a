// The Wavefront OBJ importer.
#include <span>

#include "core/error.h"
#include "core/random.h"
#include "scene/objekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::Random random(1);
    umo::TObjekt o(random);
    try {
        // The name is only a label here, since the text itself comes from the input bytes.
        o.loadobj(std::span<const uint8_t>(data, size), "m.obj");
    } catch (const umo::Error&) {
    }
    return 0;
}
