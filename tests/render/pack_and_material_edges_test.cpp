#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/image/material_file.h"
#include "render/image/texture_pack.h"
#include "scene/texture.h"
#include "support/error_of.h"
#include "support/temp_dir.h"
#include "writers/image_writers.h"

namespace umo {
namespace {

// An empty entry whose length field is the pack's last four bytes is still
// an entry, in memory and on disk; a slot past the third has none.
TEST(PackEdges, AnEmptyLastEntryIsFoundAndNoSlotPastTheThird) {
    const std::vector<uint8_t> pack = write_texture_pack({{1, 2, 3}, {}});
    ASSERT_EQ(pack.size(), 4u + 3u + 4u);
    const PackEntry last{pack.size(), 0};
    EXPECT_EQ(pack_entry_in(pack, 1), last);
    EXPECT_EQ(pack_entry_at_offset(pack, 7), last);
    EXPECT_EQ(pack_entry_in(pack, 2), std::nullopt);
    test::TempDir dir;
    dir.write("textures.ums", pack);
    EXPECT_EQ(pack_entry_at(dir.file("textures.ums"), 1), last);
    EXPECT_EQ(pack_entry_at(dir.file("textures.ums"), 2), std::nullopt);

    std::vector<std::unique_ptr<TTexture>> texturen;
    texturen.push_back(std::make_unique<TTexture>());
    texturen[0]->pfad3 = "c.jpg";
    EXPECT_EQ(pack_entry_index(texturen, 0, 2), 0);
    EXPECT_EQ(pack_entry_index(texturen, 0, 3), std::nullopt);
}

// A material file of its four header bytes alone holds an empty picture
// stream: the picture fails, not the header; three bytes fail the header.
TEST(MaterialEdges, FourBytesAreAHeaderWithAnEmptyPicture) {
    const auto error_of = [](const std::vector<uint8_t>& file) {
        return test::error_of([&] { decode_material(file, "m.utex"); });
    };
    EXPECT_EQ(error_of({1, 2, 3}), "\"m.utex\" ends at offset 3 while reading the material header");
    const std::string four = error_of({1, 2, 3, 4});
    EXPECT_EQ(four.rfind("\"m.utex\": JPEG: ", 0), 0u) << four;
}

}  // namespace
}  // namespace umo
