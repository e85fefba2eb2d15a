/*
 * Feeds small JPEG streams, built in memory, to decode_jpeg, decode_jpg_file and the material
 * decoders. Intact input starts in red_over_blue; the other helpers re-encode it as progressive or
 * repeat its last scan, and single tests cut or patch its bytes. decode_jpeg and the material
 * decoders report failure by throwing Error, while decode_jpg_file returns a LoaderMessage, so the
 * tests check the two in different ways. Colours are compared with a tolerance because JPEG is
 * lossy, except where the same bytes are decoded twice.
 */
#include "render/image/jpeg_decoder.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

#include "core/error.h"
#include "render/image/material_file.h"
#include "render_fixtures.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

// 16 x 16, top half red, bottom half blue (rows given top first).
std::vector<uint8_t> red_over_blue() {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (y < 8) {
                rgb.insert(rgb.end(), {255, 0, 0});
            } else {
                rgb.insert(rgb.end(), {0, 0, 255});
            }
        }
    }
    return write_jpeg(16, 16, rgb);
}

// The same picture as a progressive stream (about ten scans).
std::vector<uint8_t> progressive_red_over_blue() {
    const DecodedImage plain = decode_jpeg(red_over_blue());
    jpeg_compress_struct info{};
    // The standard error manager ends the process on a fatal error, so a failed encode stops the
    // whole test program rather than one test.
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and enlarges it as
    // needed. Both variables hold their final values only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    // decode_jpeg returns four bytes per pixel, so the encoder is told to read RGBA; the alpha
    // byte is not stored in the JPEG.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // This has to follow jpeg_set_defaults, which clears any scan script and chooses the colour
    // space the script is built for.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < 16) {
        // A row is 16 pixels of 4 bytes, hence 64. jpeg_write_scanlines advances next_scanline,
        // which ends the loop, and its row type is not const although it only reads the pixels.
        JSAMPROW row = const_cast<uint8_t*>(plain.pixels.data()) + info.next_scanline * 64;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the output buffer, so it is freed here, after the
    // copy into out.
    std::free(buffer);
    return out;
}

// Where each start-of-scan marker (FF DA) begins.
std::vector<size_t> scan_starts(const std::vector<uint8_t>& jpeg) {
    std::vector<size_t> at;
    // Testing i + 1 against the size keeps the second read in range and also copes with an empty
    // vector. Inside scan data an FF byte is followed by 00 or a restart marker, so compressed
    // pixels do not look like a scan start.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) at.push_back(i);
    }
    return at;
}

// The progressive stream with its last scan repeated until it has scans in all.
std::vector<uint8_t> with_scans(size_t scans) {
    std::vector<uint8_t> jpeg = progressive_red_over_blue();
    const std::vector<size_t> starts = scan_starts(jpeg);
    const size_t end = jpeg.size() - 2;  // the end-of-image marker
    // This slice runs from the last start-of-scan marker up to the end marker, so it holds one
    // scan header with its data and can be appended as a unit.
    const std::vector<uint8_t> last(jpeg.begin() + static_cast<std::ptrdiff_t>(starts.back()),
                                    jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    // Starting from the scans already present, a stream of 10 with a target of 12 gets two copies.
    // A target at or below the present count adds nothing.
    for (size_t n = starts.size(); n < scans; ++n) out.insert(out.end(), last.begin(), last.end());
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

test::Rgba pixel_at(const DecodedImage& img, int x, int row) {
    // The row counts in memory order, where 0 is the bottom of the picture. For x 4 and row 15 at
    // width 16 the offset is (15 * 16 + 4) * 4 = 976.
    const size_t at = (static_cast<size_t>(row) * img.width + x) * 4;
    return {img.pixels[at], img.pixels[at + 1], img.pixels[at + 2], img.pixels[at + 3]};
}

TEST(JpegDecoder, RowsComeOutBottomRowFirstWithAlpha255) {
    const DecodedImage img = decode_jpeg(red_over_blue());
    ASSERT_EQ(img.width, 16);
    ASSERT_EQ(img.height, 16);
    EXPECT_EQ(img.channels, 4);
    // Column 4 in the first and last rows lies well away from the colour edge, so a tolerance of 8
    // covers the compression loss.
    EXPECT_TRUE(test::near_rgb(pixel_at(img, 4, 0), {0, 0, 255, 255}, 8));
    EXPECT_TRUE(test::near_rgb(pixel_at(img, 4, 15), {255, 0, 0, 255}, 8));
    for (size_t i = 3; i < img.pixels.size(); i += 4) ASSERT_EQ(img.pixels[i], 255);
}

TEST(JpegDecoder, ATruncatedStreamStillDecodes) {
    std::vector<uint8_t> jpeg = red_over_blue();
    // Cut a few bytes into the scan, after the start-of-scan marker FF DA.
    size_t sos = 0;
    while (sos + 1 < jpeg.size() && !(jpeg[sos] == 0xFF && jpeg[sos + 1] == 0xDA)) ++sos;
    // This also fails when no marker was found, since sos then stops at the last byte. It ensures
    // that the resize shortens the stream instead of padding it with zeros.
    ASSERT_LT(sos + 20, jpeg.size());
    jpeg.resize(sos + 20);
    const DecodedImage img = decode_jpeg(jpeg);
    EXPECT_EQ(img.width, 16);
    EXPECT_EQ(img.height, 16);
    EXPECT_EQ(img.pixels.size(), 16u * 16u * 4u);
}

TEST(JpegDecoder, StreamsLibjpegRejectsFailWithItsReason) {
    const std::vector<uint8_t> garbage = {0x12, 0x34, 0x56, 0x78, 0x9A};
    EXPECT_THROW(decode_jpeg(garbage), Error);
    EXPECT_THROW(decode_jpeg({}), Error);
}

TEST(JpegDecoder, APictureTooLargeToHoldIsRefusedBeforeDecoding) {
    std::vector<uint8_t> jpeg = red_over_blue();
    // Baseline frame header: FF C0, length, precision, height, width (big-endian).
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // 0x4E20 is 78 * 256 + 32. At 20000 x 20000 the RGBA pixels would take 1.6 billion
            // bytes, while the scan data still describes only 16 x 16.
            jpeg[i + 5] = 0x4E, jpeg[i + 6] = 0x20;  // 20000
            jpeg[i + 7] = 0x4E, jpeg[i + 8] = 0x20;
            break;
        }
    }
    try {
        decode_jpeg(jpeg);
        // FAIL records the failure and returns without throwing an Error, so the handler below
        // cannot hide it.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}

TEST(JpegDecoder, FileLoaderShowsItsMessageForAnyFailure) {
    test::TempDir dir;
    const LoaderMessage expected{"BMP Unit", "Couldn't load JPG - \"pics\\a.jpg\""};
    // a.jpg was not written, so this is the missing-file case. The message quotes the second
    // argument, not the path that was opened.
    EXPECT_EQ(decode_jpg_file(dir.file("a.jpg"), "pics\\a.jpg").message, expected);
    const std::string bad = dir.write("bad.jpg", {1, 2, 3, 4});
    EXPECT_EQ(decode_jpg_file(bad, "pics\\a.jpg").message, expected);
    const DecodeResult good = decode_jpg_file(dir.write("good.jpg", red_over_blue()), "g.jpg");
    ASSERT_TRUE(good.image);
    EXPECT_EQ(good.image->width, 16);
}

TEST(JpegDecoder, AStreamOfManyScansIsRefusedAndOneAtTheLimitDecodes) {
    ASSERT_GT(scan_starts(progressive_red_over_blue()).size(), 5u);
    // The repeated refinement scans spoil the colours, not the decoding.
    const DecodedImage img = decode_jpeg(with_scans(kMaxJpegScans));
    EXPECT_EQ(img.width, 16);
    EXPECT_EQ(img.pixels.size(), 16u * 16u * 4u);
    try {
        decode_jpeg(with_scans(kMaxJpegScans + 1));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("scans"), std::string::npos) << e.what();
    }
    test::TempDir dir;
    const std::string many = dir.write("many.jpg", with_scans(1000));
    EXPECT_EQ(decode_jpg_file(many, "pics\\many.jpg").message,
              (LoaderMessage{"BMP Unit", "Couldn't load JPG - \"pics\\many.jpg\""}));
}

TEST(MaterialFile, SkipsFourBytesThenDecodesTheJpeg) {
    test::TempDir dir;
    const std::vector<uint8_t> jpeg = red_over_blue();
    const DecodedImage plain = decode_jpeg(jpeg);
    std::vector<uint8_t> file = write_material_file(jpeg);
    file[0] = 0xAB;  // the header bytes carry nothing the loader reads
    const DecodedImage img = decode_material_file(dir.write("m.utex", file), "m.utex");
    // Exact equality is possible because both images come from the same compressed bytes.
    EXPECT_EQ(img.pixels, plain.pixels);
}

TEST(MaterialFile, FailuresAreErrorsNamingTheFile) {
    test::TempDir dir;
    EXPECT_THROW(decode_material_file(dir.file("none.utex"), "none.utex"), Error);
    const std::vector<uint8_t> short_file = {1, 2};
    // Four header bytes are followed by three that do not start a JPEG, so the failure comes from
    // the decoder; short_file ends inside the header.
    const std::vector<uint8_t> bad_stream = {0, 0, 0, 0, 9, 9, 9};
    for (const auto& file : {short_file, bad_stream}) {
        try {
            decode_material(file, "Material\\m.utex");
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("Material\\m.utex"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace umo
