/*
 * Runs the tool's "decode" command in this process on small images written to a temporary
 * directory, then checks the printed size, the bytes of the output file and the exit status. The
 * statuses seen are 0 for success, 1 for a file that cannot be decoded and 2 for wrong arguments.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands/commands.h"
#include "core/file_io.h"
#include "support/temp_dir.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun decode(const std::string& image, const std::string& out_path) {
    std::ostringstream out, err;
    const int status = tool_main({"decode", image, out_path}, out, err);
    return {status, out.str(), err.str()};
}

TEST(DecodeCommand, WritesRgbaTexelsBottomRowFirstAndPrintsTheSize) {
    test::TempDir dir;
    // A 24-bit image has no alpha, so each texel gains a 255: two texels of 3 bytes become 8
    // bytes.
    const std::string tga = dir.write("a.tga", write_tga(2, 1, 24, {1, 2, 3, 4, 5, 6}));
    const ToolRun r = decode(tga, dir.file("a.rgba"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2 1\n");
    EXPECT_EQ(read_file_bytes(dir.file("a.rgba")),
              (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));

    // The same TGA format under another extension; at 32 bits the stored alpha, here 6, is kept.
    const std::string umt = dir.write("a.umt", write_tga(1, 1, 32, {9, 8, 7, 6}));
    EXPECT_EQ(decode(umt, dir.file("b.rgba")).out, "1 1\n");
    EXPECT_EQ(read_file_bytes(dir.file("b.rgba")), (std::vector<uint8_t>{9, 8, 7, 6}));

    const std::string bmp = dir.write("a.bmp", write_bmp24(1, 2, {1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(decode(bmp, dir.file("c.rgba")).out, "1 2\n");
    EXPECT_EQ(read_file_bytes(dir.file("c.rgba")),
              (std::vector<uint8_t>{1, 1, 1, 255, 2, 2, 2, 255}));
}

TEST(DecodeCommand, ReadsJpegsMaterialFilesAndPackEntries) {
    test::TempDir dir;
    // The pictures differ in size, 3 x 2 and 5 x 4, so the printed size tells which pack entry was
    // decoded.
    const std::vector<uint8_t> jpeg = write_jpeg(3, 2, std::vector<uint8_t>(18, 90));
    const std::vector<uint8_t> other = write_jpeg(5, 4, std::vector<uint8_t>(60, 10));
    EXPECT_EQ(decode(dir.write("a.jpg", jpeg), dir.file("o")).out, "3 2\n");
    // JPEG is lossy, so only the number of bytes is checked, not their values.
    EXPECT_EQ(read_file_bytes(dir.file("o")).size(), 3u * 2u * 4u);
    EXPECT_EQ(decode(dir.write("m.utex", write_material_file(jpeg)), dir.file("o")).out, "3 2\n");
    const std::string pack = dir.write("textures.ums", write_texture_pack({jpeg, other}));
    // The number after # counts entries from zero, which makes #2 the first one past the end of
    // this pack of two.
    EXPECT_EQ(decode(pack + "#1", dir.file("o")).out, "5 4\n");
    EXPECT_EQ(decode(pack + "#0", dir.file("o")).out, "3 2\n");
    const ToolRun missing = decode(pack + "#2", dir.file("o"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no entry 2"), std::string::npos) << missing.err;
}

TEST(DecodeCommand, RefusedFilesPrintTheLoadersTextAndFail) {
    test::TempDir dir;
    // The single pixel byte is present, so the depth of 8 bits is what gets refused and not a
    // short file.
    std::vector<uint8_t> grey = tga_header(1, 1, 8, 3);
    grey.push_back(0);
    const std::string tga = dir.write("grey.tga", grey);
    const ToolRun r = decode(tga, dir.file("o"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Couldn't load \"" + tga + "\". Only 24 and 32bit TGA supported.\n");
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(decode(dir.file("gone.bmp"), dir.file("o")).err,
              "Error opening " + dir.file("gone.bmp") + "\n");
    EXPECT_EQ(decode(dir.write("x.jpeg", {1}), dir.file("o")).status, 1);
    EXPECT_EQ(decode(dir.write("bad.utex", {1, 2, 3, 4, 5}), dir.file("o")).status, 1);
    std::ostringstream out, err;
    // Called directly because the helper above passes two paths; with one, the arguments do not
    // fit.
    EXPECT_EQ(tool_main({"decode", "only-one"}, out, err), 2);
}

}  // namespace
}  // namespace umo
