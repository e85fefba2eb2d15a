#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/error.h"
#include "json/json_io.h"

namespace umo {

namespace {

std::string text(const Json& j) {
    std::ostringstream out;
    write_json(out, j);
    return out.str();
}

}  // namespace

// Numbers print as the shortest text that reads back to the same double,
// integral ones without a fraction, as dump has always printed them.
TEST(JsonIo, DoublesPrintShortestAndReadBackExactly) {
    const std::vector<double> values = {
        0.1, 1.0, -2.5, 1e15, 1e-300, 0.30000000000000004, 123456789012345680000.0, -0.0, 5e-324};
    Json a = Json::array();
    for (double v : values) a.push_back(json_double(v));
    const std::string printed = text(a);
    EXPECT_EQ(printed.substr(0, 22), "[0.1,1,-2.5,1e+15,1e-3");
    EXPECT_NE(printed.find(",-0,"), std::string::npos) << printed;
    const Json back = parse_json(printed);
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = back[i].get<double>();
        EXPECT_EQ(v, values[i]) << printed;
        EXPECT_EQ(std::signbit(v), std::signbit(values[i])) << i;
    }
}

TEST(JsonIo, NonFiniteValuesAreStringsAndTextsAreEscaped) {
    Json j;
    j["v"] =
        Json::array({json_double(std::nan("")), json_double(HUGE_VAL), json_double(-HUGE_VAL)});
    j["s"] = std::string("a\"b\\c\n\x01\t\b\f\\b€");
    j["n"] = 7;
    j["b"] = false;
    EXPECT_EQ(text(j),
              "{\"v\":[\"nan\",\"inf\",\"-inf\"],\"s\":"
              "\"a\\\"b\\\\c\\n\\u0001\\t\\u0008\\u000c\\\\b€\",\"n\":7,"
              "\"b\":false}");
    // Only bare -0 tokens change: inside a text, or as -0.5, they stay.
    const Json back = parse_json("[-0, \"-0\", -0.5, -0e1, {\"k\":-0}]");
    EXPECT_TRUE(back[0].is_number_float());
    EXPECT_TRUE(std::signbit(back[0].get<double>()));
    EXPECT_EQ(back[1], "-0");
    EXPECT_EQ(back[2].get<double>(), -0.5);
    EXPECT_TRUE(std::signbit(back[4]["k"].get<double>()));
    EXPECT_THROW(parse_json("[1,"), Error);
}

}  // namespace umo
