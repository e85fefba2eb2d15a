/*
 * Feeds the TGA decoder files built in memory, whole and broken, and checks the pixels or the
 * message that comes back. The same decoder serves two flavours, and the tests show them differing
 * in the words of their messages while giving the same pixels for the same bytes. Refusals are
 * returned as a message without an image, but a header cut short throws, so callers have two
 * failure paths to handle.
 */
#include <gtest/gtest.h>

#include "core/error.h"
#include "render/image/image.h"
#include "render/image/tga_decoder.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Uses EXPECT because ASSERT needs a function returning void. After a failure the test goes on
// with an empty image instead of reading an absent one.
DecodedImage decoded(const DecodeResult& r) {
    EXPECT_TRUE(r.image.has_value()) << r.message.text;
    return r.image.value_or(DecodedImage{});
}

TEST(TgaDecoder, TwentyFourBitPixelsComeOutRgbWithAlpha255) {
    // Stored B, G, R: the writer swaps what it is given.
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    const DecodedImage img =
        decoded(decode_tga(write_tga(2, 2, 24, rgb), TgaFlavour::tga, "a.tga"));
    EXPECT_EQ(img.channels, 3);
    EXPECT_EQ(img.pixels, rgb);
    EXPECT_EQ(to_rgba(img), (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                                  10, 20, 30, 255}));
}

TEST(TgaDecoder, ThirtyTwoBitPixelsKeepTheirAlpha) {
    const std::vector<uint8_t> rgba = {1, 2, 3, 0, 4, 5, 6, 128};
    const DecodedImage img =
        decoded(decode_tga(write_tga(2, 1, 32, rgba), TgaFlavour::tga, "a.tga"));
    EXPECT_EQ(img.channels, 4);
    EXPECT_EQ(img.pixels, rgba);
}

// The ID text lies between header and pixels. If it were not skipped, its first letters would be
// read as the pixel.
TEST(TgaDecoder, SkipsTheImageIdField) {
    const std::vector<uint8_t> rgb = {9, 8, 7};
    const DecodedImage img =
        decoded(decode_tga(write_tga(1, 1, 24, rgb, "made by hand"), TgaFlavour::tga, "a.tga"));
    EXPECT_EQ(img.pixels, rgb);
}

// Packet headers from 128 up are runs of header - 127 pixels, so 131 repeats its one pixel four
// times. The picture is 2 x 2, so the run also crosses from one row into the next.
TEST(TgaDecoder, RunPacket131FillsFourPixels) {
    const std::vector<uint8_t> file = cat(tga_header(2, 2, 24, 10), {131, 30, 20, 10});
    const DecodedImage img = decoded(decode_tga(file, TgaFlavour::tga, "a.tga"));
    EXPECT_EQ(img.pixels, (std::vector<uint8_t>{10, 20, 30, 10, 20, 30, 10, 20, 30, 10, 20, 30}));
}

// Header 0 is a raw packet of 0 + 1 pixel, and 129 a run of 129 - 127 = 2, which together fill the
// three pixels. At 32 bits each pixel is stored as B, G, R, A.
TEST(TgaDecoder, RawAndRunPacketsFollowEachOther) {
    const std::vector<uint8_t> file =
        cat(tga_header(3, 1, 32, 10), {0, 3, 2, 1, 255, 129, 6, 5, 4, 100});
    const DecodedImage img = decoded(decode_tga(file, TgaFlavour::tga, "a.tga"));
    EXPECT_EQ(img.pixels, (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 100, 4, 5, 6, 100}));
}

// Each file carries enough bytes for its one pixel, so the refusal must come from the header
// fields and not from data running out. An unsupported image type and an unsupported depth have
// slightly different wording, "32bit" against "32 bit", and both are compared exactly.
TEST(TgaDecoder, RefusalsCarryTheirFormatsWords) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string tga, umt;  // the reason after "Couldn't load \"p\". "
    };
    const std::vector<uint8_t> pixel = {1, 2, 3};
    const Case cases[] = {
        {"grey scale", cat(tga_header(1, 1, 24, 3), pixel), "Only 24 and 32bit TGA supported.",
         "Only 24 and 32bit UMT supported."},
        {"colour-mapped", cat(tga_header(1, 1, 24, 2, 0, 1), pixel),
         "Colormapped TGA files not supported.", "Colormapped UMT files not supported."},
        {"depth 16", cat(tga_header(1, 1, 16, 2), pixel), "Only 24 and 32 bit TGA files supported.",
         "Only 24 and 32 bit UMT files supported."},
        {"depth 40", cat(tga_header(1, 1, 40, 2), {1, 2, 3, 4, 5}),
         "Only 24 and 32 bit TGA files supported.", "Only 24 and 32 bit UMT files supported."},
    };
    for (const Case& c : cases) {
        const DecodeResult t = decode_tga(c.file, TgaFlavour::tga, "p.tga");
        EXPECT_EQ(t.message, (LoaderMessage{"TGA File Error", "Couldn't load \"p.tga\". " + c.tga}))
            << c.what;
        const DecodeResult u = decode_tga(c.file, TgaFlavour::umt, "p.umt");
        EXPECT_EQ(u.message, (LoaderMessage{"UMT File Error", "Couldn't load \"p.umt\". " + c.umt}))
            << c.what;
    }
}

// The cases cover both directions of a mismatch. A run of 131 would write four pixels into a
// picture of two, while a raw header of 1 promises two pixels, 6 bytes, where only 4 follow. In
// the next case the single run of 128 is complete but fills one pixel of two, and a partly filled
// picture is refused as well.
TEST(TgaDecoder, DataThatRunsOutOrOverflowsIsRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"uncompressed, one byte short", cat(tga_header(2, 1, 24, 2), {1, 2, 3, 4, 5})},
        {"image ID longer than the file", cat(tga_header(1, 1, 24, 2, 200), {1, 2, 3})},
        {"run past the image", cat(tga_header(2, 1, 24, 10), {131, 1, 2, 3})},
        {"raw packet past the image", cat(tga_header(1, 1, 24, 10), {1, 1, 2, 3, 4, 5, 6})},
        {"raw packet past the data", cat(tga_header(2, 1, 24, 10), {1, 1, 2, 3, 4})},
        {"packets end before the image", cat(tga_header(2, 1, 24, 10), {128, 1, 2, 3})},
        {"huge image, tiny file", cat(tga_header(65535, 65535, 32, 10), {255, 1, 2, 3, 4})},
    };
    for (const Case& c : cases) {
        const DecodeResult t = decode_tga(c.file, TgaFlavour::tga, "p.tga");
        EXPECT_FALSE(t.image) << c.what;
        EXPECT_EQ(t.message, (LoaderMessage{"TGA File Error", "Couldn't read file \"p.tga\"."}))
            << c.what;
        EXPECT_EQ(decode_tga(c.file, TgaFlavour::umt, "p.umt").message,
                  (LoaderMessage{"UMT File Error", "Couldn't read file \"p.umt\"."}))
            << c.what;
    }
}

// Ten bytes are fewer than the 18 of a TGA header. FAIL is reached only if the decoder returns
// normally, and a different exception type would escape the catch and fail the test.
TEST(TgaDecoder, AHeaderCutShortFailsWithAnErrorNamingTheFile) {
    const std::vector<uint8_t> file(10, 0);
    try {
        decode_tga(file, TgaFlavour::tga, "short.tga");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("short.tga"), std::string::npos) << e.what();
    }
}

// The first argument is the path that is opened and the second the name shown to the user, so the
// message must carry the second. The caption also differs from the one for files that open but
// cannot be decoded.
TEST(TgaDecoder, AMissingFileIsNotFound) {
    test::TempDir dir;
    EXPECT_EQ(decode_tga_file(dir.file("x.tga"), "data\\x.tga", TgaFlavour::tga).message,
              (LoaderMessage{"TGA Texture", "File not found  - data\\x.tga"}));
    EXPECT_EQ(decode_tga_file(dir.file("x.umt"), "data\\x.umt", TgaFlavour::umt).message,
              (LoaderMessage{"UMT Texture", "File not found  - data\\x.umt"}));
}

// Both files hold identical bytes, so any difference in pixels or width could come only from the
// flavour.
TEST(TgaDecoder, AUmtFileThatIsATgaLoadsAlike) {
    test::TempDir dir;
    const std::vector<uint8_t> file = write_tga(2, 1, 32, {1, 2, 3, 4, 5, 6, 7, 8});
    const DecodedImage t = decoded(decode_tga_file(dir.write("a.tga", file), "a", TgaFlavour::tga));
    const DecodedImage u = decoded(decode_tga_file(dir.write("a.umt", file), "a", TgaFlavour::umt));
    EXPECT_EQ(t.pixels, u.pixels);
    EXPECT_EQ(t.width, u.width);
}

}  // namespace
}  // namespace umo
