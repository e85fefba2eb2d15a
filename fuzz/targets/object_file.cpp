// The object file reader (.umo); a failed read must leave the object as it was.
#include <cstdlib>

#include "core/binary_reader.h"
#include "core/error.h"
#include "core/random.h"
#include "scene/objekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::Random random(1);
    umo::TObjekt o(random);
    o.texture = 77;
    o.punkte = {{1, 2, 3}};
    umo::BinaryReader in(data, size, "o.umo");
    try {
        o.load(in);
    } catch (const umo::Error&) {
        if (o.texture != 77 || o.punkte.size() != 1) std::abort();
    }
    return 0;
}
