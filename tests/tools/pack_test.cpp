/*
 * Builds texture packs with the pack command and reads them back entry by entry. The demo's pack
 * must come out byte for byte; small levels made in memory show how a path in a material finds its
 * file, what becomes of each image format, and which paths are left out with what message. The
 * order of materials and of their three paths fixes the entry numbers, so the helpers and the
 * expected numbers have to change together.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"
#include "tool_fixture.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

// A level whose materials name images in the ways a level may: a BMP in a
// folder whose letter case differs on disk, another machine's absolute
// path, a TGA and the placeholder (no entries), and a .jpeg.
GameFile level_with_paths(Random& random) {
    // Entries are numbered material by material, pfad1 to pfad3, counting only what is packed:
    // wand.bmp is 0, boden.jpg 1 and himmel.jpeg 2. The TGA and the "x" take no number.
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    const std::vector<std::array<const char*, 3>> sets = {
        {"bilder\\wand.bmp", "data\\flame.tga", "x"},
        {"x", "C:\\Spiele\\Level\\data\\boden.jpg", "data\\himmel.jpeg"},
    };
    for (const auto& paths : sets) {
        auto t = std::make_unique<TTexture>();
        t->pfad1 = paths[0];
        t->pfad2 = paths[1];
        t->pfad3 = paths[2];
        g.texturen.push_back(std::move(t));
    }
    return g;
}

// Pixels of a picture w x h with a colour that changes across it.
std::vector<uint8_t> gradient(int32_t w, int32_t h) {
    // Red grows by 16 per column and green falls by 8 per row, so a pixel tells its own place. The
    // values fit a byte up to 16 columns and 26 rows; a larger picture would wrap.
    std::vector<uint8_t> rgb;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            rgb.insert(rgb.end(), {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(200 - y * 8),
                                   static_cast<uint8_t>(60)});
        }
    }
    return rgb;
}

// An entry that does not exist gives an empty vector, so a comparison with the expected image
// fails instead of reading past the pack.
std::vector<uint8_t> entry_bytes(const std::vector<uint8_t>& pack, int64_t n) {
    const auto e = pack_entry_in(pack, n);
    if (!e) return {};
    return {pack.begin() + static_cast<std::ptrdiff_t>(e->offset),
            pack.begin() + static_cast<std::ptrdiff_t>(e->offset + e->size)};
}

}  // namespace

TEST(Pack, ReproducesTheDemoPackByteForByte) {
    TempDir dir;
    copy_demo(dir.path());
    // The old pack is removed so that the comparison below can only succeed on a newly written
    // one.
    fs::remove(dir.path() / "textures.ums");
    const ToolResult r = tool({"pack", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(bytes_of(dir.path() / "textures.ums"), bytes_of(demo_dir() / "textures.ums"));
    // One line per image packed, then the summary.
    size_t packed = 0;
    for (size_t at = r.out.find("packed "); at != std::string::npos;
         at = r.out.find("packed ", at + 1)) {
        ++packed;
    }
    EXPECT_EQ(packed, 33u) << r.out;
    EXPECT_NE(
        r.out.find("packed texturen[6] \"Hof.Wasser\" pfad3 \"data\\Texturen\\caustics.jpg\""),
        std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Pack, FindsImagesAsTheRuntimeDoesAndStoresABmpAsJpeg) {
    TempDir dir;
    Random random(1);
    write_file(dir.file("game.umg"), write_game_file(level_with_paths(random)));
    fs::create_directories(dir.path() / "Bilder");
    fs::create_directories(dir.path() / "data");
    write_file(dir.file("Bilder/Wand.bmp"), write_bmp24(12, 10, gradient(12, 10)));
    const std::vector<uint8_t> boden = write_jpeg(8, 4, gradient(8, 4));
    const std::vector<uint8_t> himmel = write_jpeg(4, 8, gradient(4, 8));
    // The ending that counts is the one in the level, boden.jpg in lower case; the capitals on
    // disk do not keep the file out. Of the absolute path, only the tail data\boden.jpg exists
    // here.
    write_file(dir.file("data/Boden.JPG"), boden);
    write_file(dir.file("data/himmel.jpeg"), himmel);

    const ToolResult r = tool({"pack", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> pack = bytes_of(dir.path() / "textures.ums");
    const DecodedImage wand = decode_jpeg(entry_bytes(pack, 0));
    EXPECT_EQ(wand.width, 12);
    EXPECT_EQ(wand.height, 10);
    // Bottom row first: the BMP's first row (given bottom first) has red 0, green 200.
    EXPECT_NEAR(wand.pixels[1], 200, 12);
    // Pixels take four bytes each, so this is the red of the twelfth pixel in the first row, 11 *
    // 16 = 176. The margin of 12 allows for JPEG being lossy.
    EXPECT_NEAR(wand.pixels[(11) * 4], 176, 12);
    // A JPEG goes in with its bytes unchanged; only the BMP is encoded anew.
    EXPECT_EQ(entry_bytes(pack, 1), boden);
    EXPECT_EQ(entry_bytes(pack, 2), himmel);
    EXPECT_FALSE(pack_entry_in(pack, 3));
}

TEST(Pack, AMissingOrBrokenImageIsReportedAndNothingIsWritten) {
    TempDir dir;
    copy_demo(dir.path());
    fs::remove(dir.path() / "data/Texturen/grass.jpg");
    // The file is there but holds plain text, so it has to be told apart from the missing one.
    write_file(dir.path() / "data/Texturen/sky.jpg", std::string("no JPEG"));
    write_file(dir.path() / "textures.ums", std::string("old pack"));
    const ToolResult r = tool({"pack", dir.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("grass.jpg: missing, needed by texturen[0] \"Hof.Gras\" pfad1"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("sky.jpg\" does not decode as JPEG"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("not written, 2 image(s) missing or broken"), std::string::npos);
    // One line for each of the two bad images and one for the summary: the first failure does not
    // end the run, and all problems show at once.
    EXPECT_EQ(line_count(r.err), 3u) << r.err;
    EXPECT_EQ(bytes_of(dir.path() / "textures.ums"),
              std::vector<uint8_t>({'o', 'l', 'd', ' ', 'p', 'a', 'c', 'k'}));

    const ToolResult none = tool({"pack", dir.file("nowhere")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, dir.file("nowhere") + ": no such directory\n");
}

// A path ending in ".JPG" was left out of the pack without a word, and the
// runtime never shows it: pack names every path it leaves out and why.
TEST(Pack, NamesEveryPathItLeavesOutAndWhy) {
    TempDir dir;
    Random random(1);
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    auto t = std::make_unique<TTexture>();
    t->name = "Eins";
    t->pfad1 = "data\\a.JPG";
    t->pfad2 = "data\\b.jpg";
    t->pfad3 = "x";
    g.texturen.push_back(std::move(t));
    // These become texturen[1] to texturen[4]. The first two fail by letter case and the third by
    // format, while f.tga is in order and merely loads from its own file.
    for (const char* path : {"data\\c.Bmp", "data\\d.TGA", "data\\e.png", "data\\f.tga"}) {
        auto u = std::make_unique<TTexture>();
        u->name = "Noch";
        u->pfad1 = path;
        u->pfad2 = "x";
        u->pfad3 = "x";
        g.texturen.push_back(std::move(u));
    }
    write_file(dir.file("game.umg"), write_game_file(g));
    fs::create_directories(dir.path() / "data");
    // The only image on disk. The other paths have no file and the command still ends with status
    // 0, so they are judged by their endings and never looked up.
    write_file(dir.file("data/b.jpg"), write_jpeg(4, 4, gradient(4, 4)));

    const ToolResult r = tool({"pack", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string level = dir.file("game.umg");
    const std::string never = ": left out and never loaded: ";
    // Compared as a whole, so the order of the warnings counts and nothing else may appear; the
    // good TGA belongs in the normal output.
    EXPECT_EQ(r.err,
              level + ": warning: texturen[0] \"Eins\" pfad1 \"data\\a.JPG\"" + never +
                  "the pack takes paths ending in \".jpg\", \".jpeg\" or \".bmp\", in lower case: "
                  "end the path in \".jpg\"\n" +
                  level + ": warning: texturen[1] \"Noch\" pfad1 \"data\\c.Bmp\"" + never +
                  "the pack takes paths ending in \".jpg\", \".jpeg\" or \".bmp\", in lower case: "
                  "end the path in \".bmp\"\n" +
                  level + ": warning: texturen[2] \"Noch\" pfad1 \"data\\d.TGA\"" + never +
                  "with a pack, only paths ending in \".tga\" load from their files, in lower "
                  "case: end the path in \".tga\"\n" +
                  level + ": warning: texturen[3] \"Noch\" pfad1 \"data\\e.png\"" + never +
                  "the pack takes paths ending in \".jpg\", \".jpeg\" or \".bmp\", and with a "
                  "pack only paths ending in \".tga\" load from their files\n");
    EXPECT_NE(r.out.find("packed texturen[0] \"Eins\" pfad2 \"data\\b.jpg\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("left out texturen[4] \"Noch\" pfad1 \"data\\f.tga\": a path ending in "
                         "\".tga\" loads from its own file\n"),
              std::string::npos)
        << r.out;
    // "x" is no image, and not named.
    EXPECT_EQ(r.out.find("\"x\""), std::string::npos) << r.out;
    // One packed image, one path left out and the summary.
    EXPECT_EQ(line_count(r.out), 3u) << r.out;
}

}  // namespace umo::tooltest
