/*
 * Pins how texture paths relate to the entries of a pack, a run of pictures that carry no names.
 * An entry's number comes from counting the qualifying paths of the texture sets in order, and its
 * position from walking the length fields from the start. The tests cover the path rules, then the
 * counting, then the walk in memory and on disk, and last the two joined together.
 */
#include <gtest/gtest.h>

#include "core/error.h"
#include "render/image/texture_pack.h"
#include "render_fixtures.h"
#include "scene/texture.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

// "x" stands for an unused slot: it has no pack entry and is not loaded from a file, so the
// defaults leave the count unchanged.
std::unique_ptr<TTexture> set(std::string p1, std::string p2 = "x", std::string p3 = "x") {
    auto t = std::make_unique<TTexture>();
    t->pfad1 = std::move(p1);
    t->pfad2 = std::move(p2);
    t->pfad3 = std::move(p3);
    return t;
}

// The match is case-sensitive, unlike the choice of image kind, and looks at the end of the path
// alone: "dir.jpg\\a.jpg" counts once for its ending, and "a.jpg.tga" does not count.
TEST(TexturePack, PathsWithAnEntry) {
    const struct {
        const char* path;
        bool entry;
    } cases[] = {
        {"a.jpg", true},  {"a.jpeg", true},         {"a.bmp", true},
        {"a.JPG", false}, {"a.tga", false},         {"x", false},
        {"a.umt", false}, {"dir.jpg\\a.jpg", true}, {"a.jpg.tga", false},
    };
    for (const auto& c : cases) EXPECT_EQ(has_pack_entry(c.path), c.entry) << c.path;
}

// The loader and the checker both follow this rule, so it is pinned here.
TEST(TexturePack, WhichPathsLoadFromTheirOwnFiles) {
    // Without a pack, every path here but the exact "x" loads from its own file, even "X". With
    // one, just the lower-case ".tga" ending still does.
    const struct {
        const char* path;
        bool without_pack, with_pack;
    } cases[] = {
        {"x", false, false},        {"a.tga", true, true},  {"a.TGA", true, false},
        {"a.jpg", true, false},     {"a.bmp", true, false}, {"a.umt", true, false},
        {"a.tga.jpg", true, false}, {"X", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loads_from_own_file(c.path, false), c.without_pack) << c.path;
        EXPECT_EQ(loads_from_own_file(c.path, true), c.with_pack) << c.path;
    }
}

// The numbers run a.jpg 0, d.bmp 1, e.jpeg 2, f.jpg 3, g.jpg 4. Paths without an entry take no
// number, so one wrongly counted path would shift every later picture.
TEST(TexturePack, EntriesAreCountedByPathOverEarlierSetsAndSlots) {
    std::vector<std::unique_ptr<TTexture>> texturen;
    texturen.push_back(set("a.jpg", "b.tga", "x"));       // one entry
    texturen.push_back(set("c.JPG", "d.bmp", "e.jpeg"));  // two
    texturen.push_back(set("f.jpg", "g.jpg"));
    EXPECT_EQ(pack_entry_index(texturen, 0, 0), 0);
    EXPECT_EQ(pack_entry_index(texturen, 0, 1), std::nullopt);
    EXPECT_EQ(pack_entry_index(texturen, 1, 0), std::nullopt);
    EXPECT_EQ(pack_entry_index(texturen, 1, 1), 1);
    EXPECT_EQ(pack_entry_index(texturen, 1, 2), 2);
    EXPECT_EQ(pack_entry_index(texturen, 2, 0), 3);
    EXPECT_EQ(pack_entry_index(texturen, 2, 1), 4);
    EXPECT_EQ(pack_entry_index(texturen, 3, 0), std::nullopt);
    EXPECT_EQ(pack_entry_index(texturen, -1, 0), std::nullopt);
}

TEST(TexturePack, FindsEntriesInMemoryAndOnDisk) {
    test::TempDir dir;
    const std::vector<uint8_t> pack = write_texture_pack({{1, 2, 3}, {}, {4, 5}});
    const std::string path = dir.write("textures.ums", pack);
    // Each entry is a four-byte length and then its data; the pairs give the data's offset and
    // size. The first data starts at 4, the empty entry's length sits at 7 and its data at 11, and
    // the third starts at 11 + 4 = 15.
    const PackEntry expected[] = {{4, 3}, {11, 0}, {15, 2}};
    for (int64_t n = 0; n < 3; ++n) {
        EXPECT_EQ(pack_entry_in(pack, n), expected[n]) << n;
        EXPECT_EQ(pack_entry_at(path, n), expected[n]) << n;
    }
    EXPECT_EQ(pack_entry_at_offset(pack, 7), expected[1]);
    EXPECT_EQ(read_pack_entry(path, expected[2]), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(pack_entry_at(path, 3), std::nullopt);
}

TEST(TexturePack, FindPackEntryUsesTheStartUpPathRule) {
    test::TempDir dir;
    const std::string path =
        dir.write("textures.ums", write_texture_pack({{1}, {2, 2}, {3, 3, 3}}));
    std::vector<std::unique_ptr<TTexture>> texturen;
    texturen.push_back(set("a.jpg", "s.jpg"));  // a specular image while its `spec` layer is off
    texturen.push_back(set("b.tga"));
    texturen.push_back(set("c.bmp"));
    // Both paths of the first set count, so c.bmp is entry 2. Its offset passes lengths and data
    // of 1 and 2 bytes, plus its own length field: 15.
    EXPECT_EQ(find_pack_entry(path, texturen, 2), (PackEntry{4 + 1 + 4 + 2 + 4, 3}));
    EXPECT_EQ(find_pack_entry(path, texturen, 1), std::nullopt);
}

// Lengths are stored low byte first. In the first case entry 0 is whole, but two bytes are left
// for the next length; in the second, 5 bytes are promised and 2 present.
TEST(TexturePack, BrokenPacksGiveNoEntry) {
    struct Case {
        const char* what;
        std::vector<uint8_t> pack;
        int64_t n;
    };
    const Case cases[] = {
        {"ends inside a length", {1, 0, 0, 0, 9, 2, 0}, 1},
        {"ends inside an entry", {5, 0, 0, 0, 1, 2}, 0},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 1}, 0},
        {"empty", {}, 0},
        {"negative index", {0, 0, 0, 0}, -1},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        EXPECT_EQ(pack_entry_in(c.pack, c.n), std::nullopt) << c.what;
        EXPECT_EQ(pack_entry_at(dir.write("p.ums", c.pack), c.n), std::nullopt) << c.what;
    }
    // A pack that cannot be opened is an error, not a missing entry.
    EXPECT_THROW(pack_entry_at(dir.file("missing.ums"), 0), Error);
}

}  // namespace
}  // namespace umo
