/*
 * Builds valid BMP, TGA, JPEG and texture pack files in memory and has survive_mutations damage a
 * fresh copy for each run before the decoder lambda gets it; only Error counts as a refusal.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/error.h"
#include "render/image/bmp_decoder.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"
#include "render/image/tga_decoder.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

// Valid files with bytes overwritten and cut at random places: the decoders
// refuse or decode them, and never touch memory outside their buffers (the
// sanitizer build watches).
template <class Decode>
void survive_mutations(const std::vector<uint8_t>& valid, Decode decode) {
    // A fixed seed repeats the same damage each time, so a failure can be reproduced.
    std::mt19937 random(12345);
    for (int run = 0; run < 400; ++run) {
        std::vector<uint8_t> file = valid;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) {
            file[random() % file.size()] = static_cast<uint8_t>(random());
        }
        // The cut comes after the overwriting, whose modulo needs a size above 0; the new length
        // may be anything from 0 to the full size.
        if (run % 3 == 0) file.resize(random() % (file.size() + 1));
        try {
            decode(file);
        } catch (const Error&) {
        }
    }
}

std::vector<uint8_t> pixels(size_t n) {
    std::vector<uint8_t> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(i * 7);
    return p;
}

TEST(DecoderRobustness, BmpFiles) {
    survive_mutations(write_bmp24(5, 3, pixels(45)), [](const auto& f) { decode_bmp(f); });
}

TEST(DecoderRobustness, TgaFiles) {
    survive_mutations(write_tga(3, 3, 32, pixels(36), "id"),
                      [](const auto& f) { decode_tga(f, TgaFlavour::tga, "m.tga"); });
    std::vector<uint8_t> rle = tga_header(4, 4, 24, 10);
    // 131 repeats one pixel 131 - 127 = 4 times, 2 announces 2 + 1 = 3 literal pixels and 136
    // repeats one 9 times: 4 + 3 + 9 = 16, the whole 4 x 4 image.
    for (const uint8_t b : {131, 1, 2, 3, 2, 4, 5, 6, 7, 8, 9, 1, 2, 3, 136, 9, 9, 9}) {
        rle.push_back(b);
    }
    survive_mutations(rle, [](const auto& f) { decode_tga(f, TgaFlavour::umt, "m.umt"); });
}

TEST(DecoderRobustness, JpegStreamsAndPacks) {
    const std::vector<uint8_t> jpeg = write_jpeg(24, 16, pixels(24 * 16 * 3));
    survive_mutations(jpeg, [](const auto& f) { decode_jpeg(f); });
    survive_mutations(write_texture_pack({jpeg, {1, 2, 3}}), [](const auto& f) {
        // The valid pack holds entries 0 and 1, so n = 2 asks past its end.
        for (int64_t n = 0; n < 3; ++n) {
            if (const auto e = pack_entry_in(f, n)) {
                ASSERT_LE(e->offset + e->size, f.size());
            }
        }
    });
}

}  // namespace
}  // namespace umo
