/*
 * Covers the two ways to fill a TObjekt from a file of its own: load for the binary object format
 * and loadobj for OBJ text. The binary tests write an object, load it into another one and
 * compare. The failure tests fix what the target holds afterwards, and the two differ: a failed
 * load changes nothing, while a failed loadobj keeps the points read before the bad line.
 */
#include <gtest/gtest.h>

#include "core/error.h"
#include "scene/objekt.h"
#include "scene_fixtures.h"
#include "writers/level_writers.h"

namespace umo {

TEST(ObjectFile, SaveWritesWhatLoadReads) {
    test::TempDir dir;
    Random random(1);
    auto o = test::triangle_object(random, "Tri", 1.5, -2);
    o->setrot(10, 20, 30);
    o->texture = 4;
    save_object_file(dir.file("tri.umo"), *o);

    TObjekt back(random);
    // Name and parent are set before loading, so that a load that reset them would be noticed.
    back.name = "Keep";
    back.parent = 3;
    back.load(dir.file("tri.umo"));
    EXPECT_EQ(back.getpos(), (doublearray{1.5, 0, -2}));
    EXPECT_EQ(back.getrot(), (doublearray{10, 20, 30}));
    EXPECT_EQ(back.texture, 4);
    EXPECT_EQ(back.punkte, o->punkte);
    EXPECT_EQ(back.normals, o->normals);
    EXPECT_EQ(back.flachnormals, o->flachnormals);
    // Corners hold point numbers counted from 1, in the order triangle_object lists them. The
    // check below reads the texture pair of the third corner, 1000 and 0.
    EXPECT_EQ(back.getpunkte(0), (intarray{1, 3, 2}));
    EXPECT_EQ(back.ptex(0, 2), (intarray{1000, 0}));
    // Everything outside the file keeps its value; nothing is negated.
    EXPECT_EQ(back.name, "Keep");
    EXPECT_EQ(back.parent, 3);
    // The size rule of the format.
    EXPECT_EQ(write_object_file(*o).size(), 68u + 24u * (3 + 3 + 1) + 40u);
}

TEST(ObjectFile, EmptyMeshKeepsPositionAndMaterial) {
    test::TempDir dir;
    Random random(1);
    TObjekt o(random);
    o.setpos(1, 2, 3);
    o.texture = 2;
    test::write_file(dir.file("empty.umo"), write_object_file(o));
    TObjekt back(random);
    // The old point must disappear: an empty mesh in the file replaces the list rather than being
    // skipped.
    back.punkte = {{9, 9, 9}};
    back.load(dir.file("empty.umo"));
    EXPECT_TRUE(back.punkte.empty());
    EXPECT_TRUE(back.flache.empty());
    EXPECT_EQ(back.getpos(), (doublearray{1, 2, 3}));
    EXPECT_EQ(back.texture, 2);
}

TEST(ObjectFile, ABadFileLeavesTheObjectUnchanged) {
    test::TempDir dir;
    Random random(1);
    auto o = test::triangle_object(random, "Tri", 0, 0);
    auto bytes = write_object_file(*o);
    // Dropping 7 bytes damages only the end, so the points before it are still complete. The
    // target may therefore not be changed until the whole file has been read.
    bytes.resize(bytes.size() - 7);
    test::write_file(dir.file("short.umo"), bytes);

    TObjekt target(random);
    target.punkte = {{7, 7, 7}};
    EXPECT_THROW(target.load(dir.file("short.umo")), Error);
    EXPECT_THROW(target.load(dir.file("none.umo")), Error);
    EXPECT_EQ(target.punkte, (std::vector<realo>{{7, 7, 7}}));
}

// GoogleTest creates a new fixture object for each test, so every test gets its own directory and
// a generator seeded with 1.
class ObjImport : public ::testing::Test {
  protected:
    // Returns a new object, which suits imports that succeed. Tests that need earlier contents, or
    // the state after an error, call loadobj on their own object.
    TObjekt load(const std::string& text) {
        test::write_text(dir.file("m.obj"), text);
        TObjekt o(random);
        o.loadobj(dir.file("m.obj"));
        return o;
    }
    test::TempDir dir;
    Random random{1};
};

TEST_F(ObjImport, ReadsVertexAndFaceLines) {
    // The comment, o, g, s, usemtl and empty lines must add nothing. One vertex line ends in a
    // space, and another uses an exponent, where -1e1 is -10.
    const TObjekt o = load(
        "# comment\no object\ng group\ns 1\nusemtl m\n\nv 0.5 0.25 0.125\nv 1 2 3 \n"
        "v -1e1 0 2.5\nf 3 1 2\n");
    ASSERT_EQ(o.punkte.size(), 3u);
    EXPECT_EQ(o.punkte[0], (realo{0.5, 0.25, 0.125}));
    EXPECT_EQ(o.punkte[1], (realo{1, 2, 3}));
    EXPECT_EQ(o.punkte[2], (realo{-10, 0, 2.5}));
    ASSERT_EQ(o.flache.size(), 1u);
    // The point numbers stay as written, 3 1 2, still counted from 1. The face line has no texture
    // data, so the importer fills in 500 and 5000 for each corner.
    EXPECT_EQ(o.flache[0],
              (Face{Corner{3, 500, 5000}, Corner{1, 500, 5000}, Corner{2, 500, 5000}}));
}

TEST_F(ObjImport, WithoutFaceLinesTheFaceListIsEmpty) {
    const TObjekt o = load("v 1 2 3\nv 4 5 6\n");
    EXPECT_EQ(o.punkte.size(), 2u);
    EXPECT_TRUE(o.flache.empty());
}

TEST_F(ObjImport, NumberFormatErrorKeepsEarlierPointsAndTheFaces) {
    // A doubled space and a vt line are refused just like the letter x.
    for (const char* bad : {"v 1  2 3\n", "vt 0.5 0.5\n", "v 1 x 3\n"}) {
        SCOPED_TRACE(bad);
        test::write_text(dir.file("bad.obj"), std::string("v 7 8 9\n") + bad + "f 1 2 3\n");
        TObjekt o(random);
        // The bad line comes before the f line, so the import stops before any face is read and
        // this placeholder must remain.
        o.flache = {Face{}};
        EXPECT_THROW(o.loadobj(dir.file("bad.obj")), Error);
        EXPECT_EQ(o.punkte[0], (realo{7, 8, 9}));
        EXPECT_EQ(o.flache.size(), 1u);
    }
}

// A coordinate a vertex line leaves out keeps the point's old value; a point
// that did not exist before starts at 0.
TEST_F(ObjImport, CoordinatesALineDoesNotSupplyKeepTheirValue) {
    // The first line changes only x and y of {1, 2, 3}, giving {7, 8, 3}; the second changes only
    // x of {4, 5, 6}, giving {9, 5, 6}. The fourth point is new, so "v 13" gives {13, 0, 0}.
    test::write_text(dir.file("short.obj"), "v 7 8\nv 9\nv 10 11 12\nv 13\n");
    TObjekt o(random);
    o.punkte = {{1, 2, 3}, {4, 5, 6}, {-1, -2, -3}};
    o.loadobj(dir.file("short.obj"));
    EXPECT_EQ(o.punkte, (std::vector<realo>{{7, 8, 3}, {9, 5, 6}, {10, 11, 12}, {13, 0, 0}}));
}

TEST_F(ObjImport, FaceOutsideTheSubsetFailsWithoutWriting) {
    // Corners with slashes are refused, and the valid vertex line before them does not prevent the
    // error.
    test::write_text(dir.file("bad.obj"), "v 0 0 0\nf 1/1 2/2 3/3\n");
    TObjekt o(random);
    EXPECT_THROW(o.loadobj(dir.file("bad.obj")), Error);
    EXPECT_TRUE(o.flache.empty());
}

}  // namespace umo
