/*
 * Checks the generated actor files as the loaders see them. The fixture writes the set once, on
 * the first call that needs its directory, and the tests share it read-only. Most walk the
 * fixture's name list, pick files by extension and load each one, with a trace naming the file
 * that failed. Meshes are checked for index ranges and winding, animations for key order,
 * materials for size and contrast.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "actors_fixture.h"
#include "core/file_io.h"
#include "demo/actors/demo_actors.h"
#include "render/image/material_file.h"
#include "support/temp_dir.h"

namespace umo::test {
namespace {

// The second set goes to a directory of its own and is compared byte for byte, so output that
// depended on the time, the path or an unseeded random source would fail.
TEST(DemoActorFiles, SecondRunWritesTheSameBytes) {
    const TempDir dir("umo-actors");
    const auto again = dir.path();
    write_demo_actors(again.string());
    for (const auto& name : actor_file_names()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file_bytes(actors_file(name)), read_file_bytes((again / name).string()));
    }
}

// Only the number is compared. The other tests read the listed files by name, so an equal count
// leaves no room for an unlisted one. Directories are not counted.
TEST(DemoActorFiles, WritesNothingElse) {
    size_t count = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(actors_dir())) {
        if (e.is_regular_file()) ++count;
    }
    EXPECT_EQ(count, actor_file_names().size());
}

// Normals go with points and flachnormals with faces, so each pair of lists must match in length.
// Corners number points from 1 and hold texture coordinates in thousandths, 1000 being one full
// repeat.
void expect_sound_mesh(const TObjekt& o) {
    ASSERT_GT(o.punktecount(), 0);
    EXPECT_EQ(o.normals.size(), o.punkte.size());
    EXPECT_EQ(o.flachnormals.size(), o.flache.size());
    for (const auto& f : o.flache) {
        for (const auto& c : f) {
            EXPECT_GE(c.point, 1);
            EXPECT_LE(c.point, o.punktecount());
            EXPECT_GE(c.s, 0);
            EXPECT_LE(c.s, 1000);
            EXPECT_GE(c.t, 0);
            EXPECT_LE(c.t, 1000);
        }
    }
}

TEST(DemoActorFiles, EveryObjectLoadsWithNormalsAndCornersInRange) {
    for (const auto& name : actor_file_names()) {
        if (name.ends_with(".umo")) {
            SCOPED_TRACE(name);
            expect_sound_mesh(load_object(name));
        }
    }
}

// Each piece is judged alone because a total could hide one turned inside out: volumes of 6 and -1
// still add up to 5.
TEST(DemoActorFiles, EveryPieceOfEveryMeshFacesOutwards) {
    for (const auto& name : actor_file_names()) {
        if (!name.ends_with(".umo")) continue;
        SCOPED_TRACE(name);
        const TObjekt o = load_object(name);
        for (double v : piece_volumes(o.punkte, o.flache)) EXPECT_GT(v, 0);
    }
}

TEST(DemoActorFiles, FaceNormalsFollowTheCornerOrder) {
    for (const auto& name : actor_file_names()) {
        if (!name.ends_with(".umo")) continue;
        SCOPED_TRACE(name);
        const TObjekt o = load_object(name);
        for (size_t f = 0; f < o.flache.size(); ++f) {
            const auto& a = o.punkte[size_t(o.flache[f][0].point - 1)];
            const auto& b = o.punkte[size_t(o.flache[f][1].point - 1)];
            const auto& c = o.punkte[size_t(o.flache[f][2].point - 1)];
            const realo u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. Only the sign of its dot product with the stored normal counts,
            // so lengths don't matter, but a face without area gives 0 and fails.
            const realo n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            const realo& stored = o.flachnormals[f];
            EXPECT_GT(n.x * stored.x + n.y * stored.y + n.z * stored.z, 0);
        }
    }
}

// Keys are stored last first, such as 300, 100, 0, so the final entry is the start of the
// animation.
TEST(DemoActorFiles, EveryAnimationLoadsWithKeysDescendingToZero) {
    for (const auto& name : actor_file_names()) {
        if (!name.ends_with(".anim")) continue;
        SCOPED_TRACE(name);
        const TAnimation a = load_animation(name);
        ASSERT_GE(a.keys.size(), 2u);
        EXPECT_EQ(a.keys.back(), 0);
        for (size_t i = 1; i < a.keys.size(); ++i) EXPECT_GT(a.keys[i - 1], a.keys[i]);
        EXPECT_EQ(a.fade.size(), a.keys.size());
        EXPECT_TRUE(a.color.empty());
    }
}

TEST(DemoActorFiles, EveryMaterialIsFourBytesAndAPicture) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const auto& name : actor_file_names()) {
        if (!name.ends_with(".utex")) continue;
        SCOPED_TRACE(name);
        const DecodedImage image = decode_material_file(actors_file(name), name);
        EXPECT_EQ(image.width, 256);
        EXPECT_EQ(image.height, 256);
        // Painted, not one colour.
        uint8_t lo = 255, hi = 0;
        // Pixels take four bytes each; the second, green, stands for brightness here.
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            lo = std::min(lo, image.pixels[i + 1]);
            hi = std::max(hi, image.pixels[i + 1]);
        }
        EXPECT_GT(hi - lo, 60);
        pictures.push_back(image.pixels);
    }
    // The pictures follow the order of the name list: 0 to 3 are the G materials, 4 to 6 the Z
    // ones.
    ASSERT_EQ(pictures.size(), 7u);
    EXPECT_NE(pictures[4], pictures[5]);  // the three zombie skins differ
    EXPECT_NE(pictures[5], pictures[6]);
    EXPECT_NE(pictures[4], pictures[6]);
}

}  // namespace
}  // namespace umo::test
