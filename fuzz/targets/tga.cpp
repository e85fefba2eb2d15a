// The TGA and UMT decoder: the first byte chooses the flavour.
#include <span>

#include "core/error.h"
#include "render/image/image.h"
#include "render/image/tga_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto flavour = data[0] & 1 ? umo::TgaFlavour::umt : umo::TgaFlavour::tga;
    try {
        const umo::DecodeResult r =
            umo::decode_tga(std::span<const uint8_t>(data + 1, size - 1), flavour, "f.tga");
        if (r.image) umo::to_rgba(*r.image);
    } catch (const umo::Error&) {
    }
    return 0;
}
