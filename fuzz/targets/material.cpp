// The material file (.utex) decoder.
#include <span>

#include "core/error.h"
#include "render/image/material_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // The result is dropped; only umo::Error counts as a refusal, and other exceptions escape.
        umo::decode_material(std::span<const uint8_t>(data, size), "m.utex");
    } catch (const umo::Error&) {
    }
    return 0;
}
