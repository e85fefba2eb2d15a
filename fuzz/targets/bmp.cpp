// The BMP decoder.
#include <span>

#include "core/error.h"
#include "render/image/bmp_decoder.h"
#include "render/image/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const umo::DecodeResult r = umo::decode_bmp(std::span<const uint8_t>(data, size));
        // The decoder can return without an image, so the conversion runs only when there is one
        // to read.
        if (r.image) umo::to_rgba(*r.image);
    } catch (const umo::Error&) {
    }
    return 0;
}
