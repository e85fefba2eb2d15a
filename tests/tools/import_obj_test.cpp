/*
 * Runs the import-obj command on small OBJ models written into a temporary directory and checks
 * the exit status, the printed text and the object file that results. That file is looked at
 * through a second command, dump, whose JSON is parsed and compared field by field, so these tests
 * lean on dump working too. Refused runs must end with status 1 and say why on stderr. Each test
 * has its own TempDir and shares no state with the others, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "json/json_io.h"
#include "tool_fixture.h"

namespace umo::tooltest {

TEST(ImportObj, TheObjectFileShowsThePointsAndFacesOfTheObj) {
    TempDir tmp;
    // Comments, object, group and smoothing lines are not read.
    write_file(tmp.file("m.obj"),
               std::string("# a wedge\no wedge\nv 0.5 0.25 0.125\nv 1e-3 -2 3 \n"
                           "g side\nv 4 5 6\nv 7 8 9\ns off\nf 3 1 2\nf 1 2 4\n"));
    const ToolResult r = tool({"import-obj", tmp.file("m.obj"), tmp.file("m.umo")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Over the four points x runs from 0.001 to 7, y from -2 to 8 and z from 0.125 to 9. That
    // gives the sizes 6.999, 10 and 8.875 and the centres 3.5005, 3 and 4.5625.
    EXPECT_EQ(r.out, "wrote " + tmp.file("m.umo") +
                         ": 4 points, 2 faces\n  size 6.999 x 10 x 8.875 (x, y, z), centre "
                         "3.5005, 3, 4.5625 (about the object's position)\n");
    // dump takes the model as well as the object file, so both are printed in the same form and
    // can be compared directly.
    const Json obj = parse_json(tool({"dump", tmp.file("m.obj")}).out);
    const Json umo = parse_json(tool({"dump", tmp.file("m.umo")}).out);
    EXPECT_EQ(umo["punkte"], obj["punkte"]);
    EXPECT_EQ(umo["flache"], obj["flache"]);
    // A corner is a point number counted from 1, followed by two texture values. "f 3 1 2" starts
    // at point 3; the model has no vt lines, and the corner gets texture values all the same.
    EXPECT_EQ(umo["flache"][0][0], Json::array({3, 500, 5000}));
    // Compared exactly: the double must survive both the object file and the JSON text.
    EXPECT_EQ(umo["punkte"][1][0].get<double>(), 1e-3);
}

// A file it cannot read leaves no object file; the one line names the file
// and the line.
TEST(ImportObj, RefusesWhatItCannotRead) {
    TempDir tmp;
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n",
         "bad.obj: line 4: corner 3 names point 4, but the file has points 1..3"},
        {"v 0 0 0\nvt 0.5 0,5\nf 1/1 1/1 1/1\n", "bad.obj: line 2: \"0,5\" is not a finite number"},
        {"v 0 0 0\nf 1 1\n", "bad.obj: line 2: a face wants at least three corners, found 2"},
    };
    for (const Case& c : cases) {
        write_file(tmp.file("bad.obj"), std::string(c.text));
        const ToolResult r = tool({"import-obj", tmp.file("bad.obj"), tmp.file("bad.umo")});
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("bad.obj"), std::string::npos) << r.err;
        EXPECT_EQ(line_count(r.err), 1u) << r.err;
        // The cases share this output name, so a file left by one of them would fail the later
        // ones as well.
        EXPECT_FALSE(fs::exists(tmp.file("bad.umo")));
    }
    const ToolResult r = tool({"import-obj", tmp.file("none.obj"), tmp.file("x.umo")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("none.obj"), std::string::npos);
}

// A model as a modeller exports it: texture coordinates, normals, a quad,
// groups and a polyline, scaled and placed.
TEST(ImportObj, AModellersFileImportsScaledAndPlaced) {
    TempDir tmp;
    write_file(tmp.file("crate.obj"),
               std::string("mtllib crate.mtl\no Crate\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\nusemtl wood\ns off\n"
                           "f 1/1/1 2/2/1 3/3/1 4/4/1\nl 1 3\n"));
    const ToolResult r = tool({"import-obj", tmp.file("crate.obj"), tmp.file("crate.umo"),
                               "--scale", "2", "--at", "3,0.5,-4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "wrote " + tmp.file("crate.umo") +
                         ": 4 points, 2 faces\n  size 2 x 2 x 0 (x, y, z), centre 1, 1, 0 (about "
                         "the object's position)\n");
    // The whole of stderr is compared: the mtllib, usemtl and s lines must pass without a message,
    // and the polyline gets one although the import succeeds.
    EXPECT_EQ(r.err, tmp.file("crate.obj") + ": line 15: polylines (\"l\") are not drawn\n");
    const Json umo = parse_json(tool({"dump", tmp.file("crate.umo")}).out);
    // --at goes into the object's position and leaves the points alone, while --scale changes the
    // points: (1, 1, 0) becomes (2, 2, 0). This is why the centre above is 1, 1, 0 and not near 3,
    // 0.5, -4.
    EXPECT_EQ(umo["pos"], Json::array({3, 0.5, -4, 0, 0, 0})) << umo.dump();
    EXPECT_EQ(umo["punkte"][2], Json::array({2, 2, 0}));
    // The quad 1 2 3 4 is split from its first corner into 1 2 3 and 1 3 4, and this is the second
    // triangle. Texture coordinates are stored in thousandths, so "vt 1 1" becomes 1000, 1000.
    EXPECT_EQ(umo["flache"][1], Json::array({Json::array({1, 0, 0}), Json::array({3, 1000, 1000}),
                                             Json::array({4, 0, 1000})}));
    // Face normals are kept per triangle, so the quad's single vn appears twice; the other normals
    // are kept per point, hence four.
    EXPECT_EQ(umo["flachnormals"], Json::array({Json::array({0, 0, 1}), Json::array({0, 0, 1})}));
    EXPECT_EQ(umo["normals"].size(), 4u);

    // Zero, a negative number and a word: the message must name the option, and nothing may be
    // written.
    for (const char* bad : {"0", "-1", "x"}) {
        const ToolResult s =
            tool({"import-obj", tmp.file("crate.obj"), tmp.file("bad.umo"), "--scale", bad});
        EXPECT_EQ(s.status, 1) << bad;
        EXPECT_NE(s.err.find("--scale"), std::string::npos) << s.err;
        EXPECT_FALSE(fs::exists(tmp.file("bad.umo")));
    }
}

// "import-obj model.obj model.obj" wrote an object file over the model.
TEST(ImportObj, RefusesAnOutThatIsTheModelOrNoObjectFile) {
    TempDir tmp;
    const std::string model = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    write_file(tmp.file("m.obj"), model);
    // An OBJ model under an object file's name.
    write_file(tmp.file("m.umo"), model);
    // The first case also names the model as its own output, but the ending is what gets reported.
    // Only m.umo onto m.umo has an accepted ending and so shows the comparison with the input.
    const struct {
        std::string in, out, says;
    } cases[] = {
        {"m.obj", "m.obj", "m.obj: not a .umo file name"},
        {"m.obj", "m.json", "m.json: not a .umo file name"},
        {"m.obj", "m", "m: not a .umo file name"},
        {"m.umo", "m.umo", "m.umo: is the model being read"},
    };
    for (const auto& c : cases) {
        const ToolResult r = tool({"import-obj", tmp.file(c.in), tmp.file(c.out)});
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(line_count(r.err), 1u) << r.err;
        EXPECT_EQ(r.out, "");
    }
    for (const char* name : {"m.obj", "m.umo"}) {
        EXPECT_EQ(bytes_of(tmp.file(name)), std::vector<uint8_t>(model.begin(), model.end()));
    }
    EXPECT_FALSE(fs::exists(tmp.file("m.json")) || fs::exists(tmp.file("m")));
}

// A model made with z up stands up: its points and normals turn a quarter
// about x, z becoming y and y -z, and the bounds printed are the turned ones.
TEST(ImportObj, UpZTurnsAModelMadeWithZUp) {
    TempDir tmp;
    // A triangle standing on the xy ground of its modeller, facing +z there.
    write_file(tmp.file("z.obj"),
               std::string("v 0 0 0\nv 2 0 0\nv 0 1 3\nvn 0 0 1\nf 1//1 2//1 3//1\n"));
    const ToolResult r =
        tool({"import-obj", tmp.file("z.obj"), tmp.file("z.umo"), "--up", "z", "--scale", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The third point (0, 1, 3) turns to (0, 3, -1) and doubles to (0, 6, -2). With x up to 4 this
    // makes the size 4 x 6 x 2, and z lies below zero, hence the centre at -1.
    EXPECT_EQ(r.out, "wrote " + tmp.file("z.umo") +
                         ": 3 points, 1 faces\n  size 4 x 6 x 2 (x, y, z), centre 2, 3, -1 (about "
                         "the object's position)\n");
    const Json umo = parse_json(tool({"dump", tmp.file("z.umo")}).out);
    EXPECT_EQ(umo["punkte"], Json::array({Json::array({0, 0, 0}), Json::array({4, 0, 0}),
                                          Json::array({0, 6, -2})}));
    // The model's vn (0, 0, 1) is turned to (0, 1, 0) and stays at length 1 despite the scale. A
    // normal worked out from the turned points would lean towards +z instead, so this also shows
    // that the vn is used for the face.
    EXPECT_EQ(umo["flachnormals"], Json::array({Json::array({0, 1, 0})}));
    EXPECT_EQ(umo["normals"][2], Json::array({0, 1, 0}));

    // y is the default; any other axis is refused.
    const ToolResult y = tool({"import-obj", tmp.file("z.obj"), tmp.file("y.umo"), "--up", "y"});
    EXPECT_EQ(y.status, 0) << y.err;
    EXPECT_EQ(parse_json(tool({"dump", tmp.file("y.umo")}).out)["punkte"][2],
              Json::array({0, 1, 3}));
    const ToolResult x = tool({"import-obj", tmp.file("z.obj"), tmp.file("x.umo"), "--up", "x"});
    EXPECT_EQ(x.status, 1);
    EXPECT_NE(x.err.find("--up wants y or z, found \"x\""), std::string::npos) << x.err;
    EXPECT_FALSE(fs::exists(tmp.file("x.umo")));
}

}  // namespace umo::tooltest
