// The JPEG decoder (libjpeg itself is not instrumented: this covers the
// wrapper and its bounds on size and scans).
#include <span>

#include "core/error.h"
#include "render/image/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        umo::decode_jpeg(std::span<const uint8_t>(data, size));
    } catch (const umo::Error&) {
    }
    return 0;
}
