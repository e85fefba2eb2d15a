/*
 * Feeds short OBJ texts straight to import_obj and compares the object it returns, its list of
 * unused lines or the message of its error with values worked out by hand. The texts are string
 * literals, so no test here touches the disk, and the name m.obj exists only to turn up at the
 * front of the expected messages. Imports go through import_text, and error_of wraps it where a
 * message is wanted. Two tables cover the ways of writing faces and the lines refused; normals,
 * placement and lines read past have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error.h"
#include "support/error_of.h"
#include "tools/obj_import.h"

namespace umo {

namespace {

const char* const kTriangle = "v 0 0 0\nv 2 0 0\nv 0 3 0\n";
// Taken in order the five points go counter-clockwise round a convex outline, a unit square with a
// tip on its left.
const char* const kFivePoints = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv -1 0.5 0\n";

ObjImport import_text(const std::string& text, const ObjPlacement& placement = {}) {
    return import_obj(text, "m.obj", placement);
}

// The inner call needs its test:: prefix: without it the name would find this very function, which
// takes a text and not a lambda.
std::string error_of(const std::string& text, const ObjPlacement& placement = {}) {
    return test::error_of([&] { import_text(text, placement); });
}

// Normals pass through square roots and divisions, so they are compared within 1e-12 per
// component; points are compared exactly elsewhere.
void expect_near(const realo& got, const realo& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-12) << what;
    EXPECT_NEAR(got.y, want.y, 1e-12) << what;
    EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

}  // namespace

// Each way a real model writes its faces, and what the object's triangles
// make of it: point numbers from 1 and texture s, t in thousandths.
TEST(ObjImport, CornersPolygonsAndIndicesBecomeTriangles) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Face> faces;
    };
    // The pair 500, 5000 is what a corner gets when it names no texture coordinate, also when
    // other corners of the same face do name one.
    const Corner a{1, 500, 5000}, b{2, 500, 5000}, c{3, 500, 5000}, d{4, 500, 5000},
        e{5, 500, 5000};
    // Thousandths are rounded, not cut: 0.0006 is 0.6 thousandths and becomes 1, 0.1234 becomes
    // 123. A negative index depends on where its line stands: with three points read, -3 is point
    // 1; two points later, -1 -2 -4 are points 5, 4 and 2.
    const Case cases[] = {
        {"plain corners", std::string(kTriangle) + "f 3 1 2\n", {{c, a, b}}},
        {"v/vt corners",
         std::string(kTriangle) + "vt 0.25 0.75\nvt 1 -0.5\nf 1/2 2/1 3/2\n",
         {{Corner{1, 1000, -500}, Corner{2, 250, 750}, Corner{3, 1000, -500}}}},
        {"v//vn corners", std::string(kTriangle) + "vn 0 0 1\nf 1//1 2//1 3//1\n", {{a, b, c}}},
        {"v/vt/vn corners",
         std::string(kTriangle) + "vt 0.1234 0.0006\nvn 0 0 1\nf 1/1/1 2/1/1 3//1\n",
         {{Corner{1, 123, 1}, Corner{2, 123, 1}, c}}},
        {"u alone, and u v w",
         std::string(kTriangle) + "vt 0.5\nvt 0.3 0.2 0.9\nf 1/1 2/2 3/1\n",
         {{Corner{1, 500, 0}, Corner{2, 300, 200}, Corner{3, 500, 0}}}},
        {"a quad is two triangles",
         std::string(kFivePoints) + "f 1 2 3 4\n",
         {{a, b, c}, {a, c, d}}},
        {"a pentagon is a fan around its first corner",
         std::string(kFivePoints) + "f 2 3 4 5 1\n",
         {{b, c, d}, {b, d, e}, {b, e, a}}},
        {"negative indices count back from the last so far",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.5 0.5\nvt 0.75 0.25\nf -3/-2 -2/-1 -1/-1\n"
         "v 1 1 0\nv 2 2 2\nf -1 -2 -4\n",
         {{Corner{1, 500, 500}, Corner{2, 750, 250}, Corner{3, 750, 250}}, {e, d, b}}},
        {"groups, smoothing and materials are read past",
         "mtllib m.mtl\no Boat\ng hull\nusemtl wood\ns 1\nv 0 0 0\nv 2 0 0\nv 0 3 0\n"
         "s off\nusemtl wood\nf 1 2 3\n",
         {{a, b, c}}},
        {"tabs, runs of spaces, CRLF, comments, a byte-order mark, a continued line",
         "\xEF\xBB\xBF# made by hand\r\nv\t0 0 0 \r\nv  2   0 0\r\n\r\nv 0 3 0 # top\r\n"
         "f 1 \\\r\n 2 3\r\n",
         {{a, b, c}}},
        {"a point may come after the face that names it",
         "v 0 0 0\nv 2 0 0\nf 1 2 3\nv 0 3 0\n",
         {{a, b, c}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ObjImport r = import_text(k.text);
        EXPECT_EQ(r.object.flache, k.faces);
        // The message is evaluated only when the check fails, that is when unused has an entry, so
        // front() is never called on an empty list.
        EXPECT_TRUE(r.unused.empty()) << r.unused.front().what;
        // Face normals run parallel to the triangles after splitting, so the pentagon needs three
        // of them; point normals run parallel to the points.
        EXPECT_EQ(r.object.flachnormals.size(), r.object.flache.size());
        EXPECT_EQ(r.object.normals.size(), r.object.punkte.size());
    }
    // Row 9 is the one with tabs, CRLF and the continued line; a row inserted before it shifts
    // this index. Its faces alone would not show a misread coordinate, so the points are compared
    // too.
    const ObjImport tabs = import_text(cases[9].text);
    EXPECT_EQ(tabs.object.punkte, (std::vector<realo>{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}));
}

// The file's normals where it gives them (not the faces' own direction),
// otherwise computed: per face from its winding, per point from the faces
// around it weighted by their area.
TEST(ObjImport, NormalsComeFromTheFileOrFromTheFaces) {
    // The vector 0 3 4 has length 5, which gives 0, 0.6, 0.8.
    const realo tilted{0, 0.6, 0.8};
    // Given: the normal is made unit length; the face takes its corners'.
    const ObjImport given = import_text(std::string(kTriangle) + "vn 0 3 4\nf 1//1 2//1 3//1\n");
    // The triangle lies flat, so its own direction would be 0, 0, 1; the tilt can only come from
    // the vn line.
    expect_near(given.object.flachnormals.at(0), tilted, "face");
    for (const realo& n : given.object.normals) expect_near(n, tilted, "point");

    // Computed: the triangle turns counter-clockwise about +z.
    const ObjImport ccw = import_text(std::string(kTriangle) + "f 1 2 3\n");
    expect_near(ccw.object.flachnormals.at(0), {0, 0, 1}, "counter-clockwise");
    const ObjImport cw = import_text(std::string(kTriangle) + "f 1 3 2\n");
    // Swapping two corners flips the sign: (0, 3, 0) x (2, 0, 0) is (0, 0, -6), at unit length (0,
    // 0, -1).
    expect_near(cw.object.flachnormals.at(0), {0, 0, -1}, "clockwise");

    // Two faces on the edge from point 1 to point 2: one of area 1/2 facing
    // +z, one of area 1 facing +y.
    const ObjImport roof =
        import_text("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 -2\nv 9 9 9\nf 1 2 3\nf 1 2 4\n");
    // The edge products are (0, 0, 1) for the first face and (0, 2, 0) for the second, twice their
    // areas. Their sum (0, 2, 1) has length sqrt(5), hence the 2 * r5 and r5 below; equal weights
    // would give equal parts.
    const double r5 = 1 / std::sqrt(5.0);
    expect_near(roof.object.flachnormals.at(1), {0, 1, 0}, "second face");
    expect_near(roof.object.normals.at(0), {0, 2 * r5, r5}, "shared point 1");
    expect_near(roof.object.normals.at(1), {0, 2 * r5, r5}, "shared point 2");
    expect_near(roof.object.normals.at(2), {0, 0, 1}, "point 3");
    expect_near(roof.object.normals.at(3), {0, 1, 0}, "point 4");
    // With no face around it the sum is zero, and it must stay zero: dividing by its length would
    // give NaN, which fails any nearness check.
    expect_near(roof.object.normals.at(4), {0, 0, 0}, "a point no face uses");

    // A face with one corner's normal missing is computed; the point that has
    // a normal in the file keeps it.
    const ObjImport mixed = import_text(std::string(kTriangle) + "vn 0 3 4\nf 1//1 2 3\n");
    expect_near(mixed.object.flachnormals.at(0), {0, 0, 1}, "face");
    expect_near(mixed.object.normals.at(0), tilted, "point 1");
    expect_near(mixed.object.normals.at(1), {0, 0, 1}, "point 2");
}

TEST(ObjImport, ScaleMultipliesThePointsAndAtPlacesTheObject) {
    ObjPlacement placement;
    placement.scale = 2.5;
    placement.at = {1, -2, 30};
    const ObjImport r = import_text(std::string(kTriangle) + "f 1 2 3\n", placement);
    // Only the scale touches the points (2 * 2.5 = 5, 3 * 2.5 = 7.5). The placement goes into the
    // first three values of pos, and the other three stay zero.
    EXPECT_EQ(r.object.punkte, (std::vector<realo>{{0, 0, 0}, {5, 0, 0}, {0, 7.5, 0}}));
    EXPECT_EQ(r.object.pos, (std::array<double, 6>{1, -2, 30, 0, 0, 0}));
    expect_near(r.object.flachnormals.at(0), {0, 0, 1}, "face");
    EXPECT_EQ(r.object.texture, 0);

    // Every coordinate, depth too.
    const ObjImport deep = import_text("v 1 -2 4\nv 2 0 -6\nv 0 3 0.5\nf 1 2 3\n", placement);
    EXPECT_EQ(deep.object.punkte, (std::vector<realo>{{2.5, -5, 10}, {5, 0, -15}, {0, 7.5, 1.25}}));

    placement.scale = 0;
    EXPECT_THROW(import_text(std::string(kTriangle) + "f 1 2 3\n", placement), Error);
    // 1e10 * 1e300 is beyond the largest double, about 1.8e308, while point 2 at 1e300 still fits,
    // so point 3 is the one named.
    placement.scale = 1e300;
    EXPECT_EQ(error_of("v 0 0 0\nv 1 0 0\nv 0 1e10 0\nf 1 2 3\n", placement),
              "m.obj: point 3 is out of range at this scale");
}

// What the object cannot show is named by the first line of its kind and
// the number of such lines; the rest imports.
TEST(ObjImport, LinesTheObjectCannotShowAreNamed) {
    const ObjImport r = import_text(
        "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 0 1 0\nusemtl red\nf 1 2 3\nl 1 2\nusemtl blue\n"
        "f 3 2 1\nl 2 3\np 1\ncstype bspline\nusemtl red\n");
    // Must stop the test on a wrong size, because the loop below indexes unused by the rows of
    // want.
    ASSERT_EQ(r.unused.size(), 5u);
    const std::vector<std::tuple<size_t, std::string, size_t>> want = {
        {1, "point colours are not used (the material colours the object)", 2},
        {6, "polylines (\"l\") are not drawn", 2},
        {7, "a second material (\"usemtl blue\"): the object has one material, its faces share it",
         1},
        {10, "points (\"p\") are not drawn", 1},
        {11, "\"cstype\" lines are not used", 1},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(r.unused[i].line, std::get<0>(want[i])) << i;
        EXPECT_EQ(r.unused[i].what, std::get<1>(want[i])) << i;
        EXPECT_EQ(r.unused[i].count, std::get<2>(want[i])) << i;
    }
    // The face under the second material is kept as well.
    EXPECT_EQ(r.object.flache.size(), 2u);
}

// Coordinates as modellers write them: a leading plus, an exponent.
TEST(ObjImport, NumbersMayCarryAPlusOrAnExponent) {
    const ObjImport r = import_text("v +1.5 -2 3e-1\nv 1E2 +0 .5\nv 0 1 0\nf 1 2 3\n");
    EXPECT_EQ(r.object.punkte, (std::vector<realo>{{1.5, -2, 0.3}, {100, 0, 0.5}, {0, 1, 0}}));
}

TEST(ObjImport, ALineItCannotReadIsNamedWithItsNumber) {
    struct Case {
        std::string text;
        const char* error;
    };
    // A std::string, so that + can join it to a literal; two char pointers cannot be added.
    const std::string tri = kTriangle;
    // Positive indices are held against the whole file, since a point may follow its face;
    // negative ones against the points so far. Blank lines count, and a continued line goes by the
    // number of its first part. 4294967297 is 2^32 + 1 and would wrap to a valid 1; 2200000 in
    // thousandths is more than a signed 32-bit integer holds.
    const Case cases[] = {
        {"v 1 2\n", "m.obj: line 1: a point wants x y z, found 2 numbers"},
        {"v 1 2 3 4 5\n", "m.obj: line 1: a point wants x y z, found 5 numbers"},
        {"\nv 1 x 3\n", "m.obj: line 2: \"x\" is not a finite number"},
        {"v 1 nan 3\n", "m.obj: line 1: \"nan\" is not a finite number"},
        {"v 1 1e400 3\n", "m.obj: line 1: \"1e400\" is not a finite number"},
        {"v 1 2 3,5\n", "m.obj: line 1: \"3,5\" is not a finite number"},
        {"vt\n", "m.obj: line 1: a texture coordinate wants u [v [w]], found 0 numbers"},
        {"vn 0 1\n", "m.obj: line 1: a normal wants x y z, found 2 numbers"},
        {tri + "f 1 2\n", "m.obj: line 4: a face wants at least three corners, found 2"},
        {tri + "f 1 2 4\n", "m.obj: line 4: corner 3 names point 4, but the file has points 1..3"},
        {tri + "vt 0 0\nf 1/1 2/2 3/1\n",
         "m.obj: line 5: corner 2 names texture coordinate 2, but the file has texture "
         "coordinates 1..1"},
        {tri + "f 1//1 2 3\n",
         "m.obj: line 4: corner 1 names normal 1, but the file has no normals"},
        {tri + "f 0 1 2\n",
         "m.obj: line 4: \"0\" is not a point number (1, 2, ... or -1, -2, ... counting back)"},
        {tri + "f 1 2 3.0\n",
         "m.obj: line 4: \"3.0\" is not a point number (1, 2, ... or -1, -2, ... counting back)"},
        {tri + "f -4 1 2\n", "m.obj: line 4: point -4 counts back past the first point (3 so far)"},
        // Numbers beyond 32 bits neither wrap nor pass.
        {tri + "f 1 2 4294967297\n",
         "m.obj: line 4: corner 3 names point 4294967297, but the file has points 1..3"},
        {tri + "f 1 2 -4294967297\n",
         "m.obj: line 4: point -4294967297 counts back past the first point (3 so far)"},
        {tri + "f 1 2 99999999999999999999\n",
         "m.obj: line 4: \"99999999999999999999\" is not a point number (1, 2, ... or -1, -2, "
         "... counting back)"},
        {tri + "f /1 2 3\n", "m.obj: line 4: corner \"/1\" names no point"},
        {tri + "f 1/1/1/1 2 3\n", "m.obj: line 4: corner \"1/1/1/1\" has more than v/vt/vn"},
        {tri + "vt 2200000 0\nf 1/1 2 3\n",
         "m.obj: line 4: texture coordinate 2.2e+06 is too far out to store in thousandths"},
        {tri + "f 1 \\\n2 \\\n9\n",
         "m.obj: line 4: corner 3 names point 9, but the file has points 1..3"},
        {tri, "m.obj: no faces (\"f\" lines)"},
        {"", "m.obj: no faces (\"f\" lines)"},
    };
    for (const Case& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

}  // namespace umo
