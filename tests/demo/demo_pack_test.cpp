#include <gtest/gtest.h>

#include <set>

#include "core/file_io.h"
#include "core/paths.h"
#include "core/random.h"
#include "demo_dir.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/texture_pack.h"

namespace umo::test {
namespace {

bool is_tga(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".tga") == 0;
}

class DemoPack : public ::testing::Test {
  protected:
    Random random{0};
    const GameFile level = read_game_file(demo_file("game.umg"), random);
    const std::vector<uint8_t> pack = read_file_bytes(demo_file("textures.ums"));
};

// Entry by entry, material by material and slot by slot, the pack holds the
// very file each path names, so the level looks the same without the pack.
TEST_F(DemoPack, EntriesAreTheFilesOfThePathsInMaterialOrder) {
    int64_t n = 0;
    for (const auto& t : level.texturen) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string& p = t->pfad(slot);
            if (!has_pack_entry(p)) continue;
            const auto entry = pack_entry_in(pack, n++);
            ASSERT_TRUE(entry) << t->name << " slot " << slot;
            const std::vector<uint8_t> bytes(
                pack.begin() + static_cast<std::ptrdiff_t>(entry->offset),
                pack.begin() + static_cast<std::ptrdiff_t>(entry->offset + entry->size));
            EXPECT_EQ(bytes, read_file_bytes(resolve_stored_path(demo_dir().string(), p))) << p;
            EXPECT_GT(decode_jpeg(bytes).width, 0) << p;
        }
    }
    EXPECT_FALSE(pack_entry_in(pack, n)) << "nothing after the last entry";
    EXPECT_TRUE(pack_entry_in(pack, n - 1));
}

// The streaming counts entries by the layer flags, start-up by the paths.
// They agree for every material before the TGA ones, which come last, so no
// entry the streaming looks up lies behind a material without one.
TEST_F(DemoPack, StreamingAndStartUpCountTheSameEntries) {
    bool seen_tga = false;
    for (const auto& t : level.texturen) {
        if (is_tga(t->pfad1)) {
            seen_tga = true;
            EXPECT_EQ(t->pfad2, "x");
            EXPECT_EQ(t->pfad3, "x");
            continue;
        }
        EXPECT_FALSE(seen_tga) << t->name << " comes after a TGA material";
        EXPECT_TRUE(has_pack_entry(t->pfad1)) << t->name;
        EXPECT_EQ(has_pack_entry(t->pfad2), t->spec) << t->name;
        EXPECT_EQ(has_pack_entry(t->pfad3), t->bump) << t->name;
    }
    EXPECT_TRUE(seen_tga);
}

// Streaming loads and releases a material by its users' sectors: each one
// serves one sector, TGA materials serve only objects of no streamed sector,
// and the layers the pack loads only at start-up belong to sector 0.
TEST_F(DemoPack, EachMaterialServesOneSector) {
    std::vector<std::set<int32_t>> sectors(level.texturen.size());
    for (size_t i = 1; i < level.objekte.size(); ++i) {
        const TObjekt& o = *level.objekte[i];
        ASSERT_GE(o.texture, 0);
        ASSERT_LT(static_cast<size_t>(o.texture), level.texturen.size());
        sectors[static_cast<size_t>(o.texture)].insert(o.sector);
    }
    for (size_t t = 0; t < level.texturen.size(); ++t) {
        const TTexture& m = *level.texturen[t];
        ASSERT_EQ(sectors[t].size(), 1u) << m.name << " is used in several sectors or none";
        const int32_t sector = *sectors[t].begin();
        if (is_tga(m.pfad1)) {
            EXPECT_LT(sector, 0) << m.name;
        } else {
            EXPECT_GE(sector, 0) << m.name;
            EXPECT_LE(sector, level.max_sector) << m.name;
        }
        if (m.spec || m.bump) {
            EXPECT_EQ(sector, 0) << m.name;
        }
    }
}

}  // namespace
}  // namespace umo::test
