#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>

#include "core/error.h"
#include "json/json_io.h"
#include "support/error_of.h"

namespace umo {

namespace {

std::string error_of(const std::string& json) {
    return test::error_of([&] { parse_json(json); });
}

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

// -0 was rewritten to -0.0 before parsing: valid exponents like 25e-0 were
// refused with text the file does not hold, and every later error column
// moved by 2 per -0. The parser's own events keep the sign now.
TEST(JsonIo, NegativeZeroKeepsItsSignWithoutChangingTheText) {
    const Json j = parse_json("[25e-0, -0, 0, -0e0, 1E-0]");
    EXPECT_EQ(j[0].get<double>(), 25.0);
    EXPECT_TRUE(std::signbit(j[1].get<double>()));
    EXPECT_FALSE(std::signbit(j[2].get<double>()));
    EXPECT_TRUE(j[2].is_number_unsigned());
    EXPECT_TRUE(std::signbit(j[3].get<double>()));
    EXPECT_EQ(j[4].get<double>(), 1.0);
    EXPECT_EQ(error_of("[-0, -0, -0,\n -0, x]"),
              "2:6: syntax error while parsing value - invalid literal; last read: '-0, x'");
}

// Errors of the library came out as "[json.exception.out_of_range.406] ..."
// with no place; every one reads "line:column: what" now.
TEST(JsonIo, LibraryErrorsNameTheirLineAndColumn) {
    EXPECT_EQ(error_of("{\"a\": [1,\n  1e400]}"), "2:7: number overflow parsing '1e400'");
    EXPECT_EQ(error_of("[1,"),
              "1:3: syntax error while parsing value - unexpected end of input; "
              "expected '[', '{', or a literal");
    EXPECT_EQ(error_of("\"\xFF\"").substr(0, 5), "1:2: ");
}

// The last of two equal keys used to win without a word.
TEST(JsonIo, AKeyGivenTwiceIsRefusedWithItsPath) {
    EXPECT_EQ(error_of("{\"objekte\": [{\"a\": 1}, {\"name\": \"x\", \"name\": \"y\"}]}"),
              "objekte[1]: the field \"name\" is given twice");
    EXPECT_EQ(error_of("{\"k\": 1, \"k\": 1}"), "the document: the field \"k\" is given twice");
    EXPECT_EQ(error_of("[{\"k\": 1}, {\"k\": 1}]"), "");
}

// 100 000 nested arrays overflowed the stack (SIGSEGV); nesting deeper than
// any level file needs is refused before anything recursive runs.
TEST(JsonIo, DeepNestingIsRefusedInOneLine) {
    const std::string deep = "{\"clear_color\":" + std::string(100000, '[') +
                             std::string(100000, ']') + ",\"objekte\":[]}";
    EXPECT_EQ(error_of(deep),
              "clear_color[0][0][0]...: arrays and objects nested deeper than 32 "
              "levels");
    std::string ok = "1";
    for (int i = 0; i < 32; ++i) ok = "[" + ok + "]";
    EXPECT_EQ(error_of(ok), "");
    EXPECT_NE(error_of("[" + ok + "]"), "");
}

// NaNs other than the plain quiet one (the usual x86 result is negative)
// were all printed as "nan" and came back positive.
TEST(JsonIo, EveryNanKeepsItsBits) {
    const uint64_t patterns[] = {0x7ff8000000000000, 0xfff8000000000000, 0x7ff0000000000001,
                                 0xfff4000000abcdef};
    Json a = Json::array();
    for (uint64_t p : patterns) a.push_back(json_double(std::bit_cast<double>(p)));
    EXPECT_EQ(text(a), "[\"nan\",\"-nan\",\"nan:0x7ff0000000000001\",\"nan:0xfff4000000abcdef\"]");
    for (size_t i = 0; i < a.size(); ++i) {
        const std::optional<double> v = double_of_text(a[i].get<std::string>());
        ASSERT_TRUE(v);
        EXPECT_EQ(std::bit_cast<uint64_t>(*v), patterns[i]);
    }
    for (const char* bad : {"nan:0x3ff0000000000000", "nan:0x7ff000000000000", "NaN", "nan:7ff8"}) {
        EXPECT_FALSE(double_of_text(bad)) << bad;
    }
}

}  // namespace umo
