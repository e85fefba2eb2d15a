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
    EXPECT_EQ(r.out, "wrote " + tmp.file("m.umo") + ": 4 points, 2 faces\n");
    const Json obj = parse_json(tool({"dump", tmp.file("m.obj")}).out);
    const Json umo = parse_json(tool({"dump", tmp.file("m.umo")}).out);
    EXPECT_EQ(umo["punkte"], obj["punkte"]);
    EXPECT_EQ(umo["flache"], obj["flache"]);
    EXPECT_EQ(umo["flache"][0][0], Json::array({3, 500, 5000}));
    EXPECT_EQ(umo["punkte"][1][0].get<double>(), 1e-3);
}

TEST(ImportObj, RefusesWhatTheRuntimeCouldNotUse) {
    TempDir tmp;
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n",
         "face 1 names point 4, but the file has points 1..3"},
        {"v 0 0 0\nvt 0.5 0.5\nf 1 1 1\n", "is not a valid floating point value"},
        {"v 0 0 0\nf 1 1\n", "does not have three corners"},
    };
    for (const Case& c : cases) {
        write_file(tmp.file("bad.obj"), std::string(c.text));
        const ToolResult r = tool({"import-obj", tmp.file("bad.obj"), tmp.file("bad.umo")});
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("bad.obj"), std::string::npos) << r.err;
        EXPECT_EQ(line_count(r.err), 1u) << r.err;
        EXPECT_FALSE(fs::exists(tmp.file("bad.umo")));
    }
    const ToolResult r = tool({"import-obj", tmp.file("none.obj"), tmp.file("x.umo")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("none.obj"), std::string::npos);
}

}  // namespace umo::tooltest
