// The numbers of the OBJ subset: decimals with "." and whole point numbers
// that fit 32 bits; anything else fails the import and leaves the faces.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/random.h"
#include "scene/objekt.h"

namespace umo {
namespace {

// The span only points into s, so the string must outlive its use. The tests keep it in a local
// variable for that reason.
std::span<const uint8_t> bytes_of(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(ObjNumbers, AVertexNumberIsADecimalWithAPointAndNothingElse) {
    struct Case {
        const char* line;
        bool reads;
        realo point;
    };
    // A comma is tried in each of the three places, so no coordinate can be parsed more loosely
    // than the others. Exponents are read in either case: 3e1 is 30 and 1.25E-1 is 0.125.
    const Case cases[] = {
        {"v 1.5 -2.25 3e1", true, {1.5, -2.25, 30}},
        {"v .5 2. 1.25E-1", true, {0.5, 2, 0.125}},
        {"v 1,5 2 3", false, {}},
        {"v 1 2,5 3", false, {}},
        {"v 1 2 3,5", false, {}},
        {"v 1.5.1 2 3", false, {}},
        {"v 1 2 3x", false, {}},
        {"v 1 2 +", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Random random(1);
        TObjekt o(random);
        // One default face stands in for an earlier mesh; after a failed import it must still be
        // there, alone and unchanged.
        o.flache = {Face{}};
        const std::string file = std::string(c.line) + "\nf 1 1 1\n";
        if (c.reads) {
            o.loadobj(bytes_of(file), "m.obj");
            EXPECT_EQ(o.punkte, std::vector<realo>{c.point});
        } else {
            EXPECT_THROW(o.loadobj(bytes_of(file), "m.obj"), Error);
            EXPECT_EQ(o.flache, std::vector<Face>{Face{}});
        }
    }
}

TEST(ObjNumbers, AFacePointNumberOutside32BitsFails) {
    struct Case {
        const char* line;
        bool reads;
        int32_t first;
    };
    // The largest 32-bit number reads although the file has a single vertex, so the import checks
    // the range of the type and not the number of points. The last two cases fail on a fraction
    // and on a face with only two numbers.
    const Case cases[] = {
        {"f 2147483647 1 2", true, 2147483647},
        {"f 2147483648 1 2", false, 0},
        {"f 4294967297 1 2", false, 0},  // would wrap to 1
        {"f -2147483649 1 2", false, 0},
        {"f 99999999999999999999 1 2", false, 0},
        {"f 1.0 1 2", false, 0},
        {"f 1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Random random(1);
        TObjekt o(random);
        o.flache = {Face{}};
        const std::string file = std::string("v 0 0 0\n") + c.line + "\n";
        if (c.reads) {
            o.loadobj(bytes_of(file), "m.obj");
            ASSERT_EQ(o.flache.size(), 1u);
            // A face given by bare point numbers gets 500 and 5000 as the other two members of
            // each corner.
            EXPECT_EQ(o.flache[0][0], (Corner{c.first, 500, 5000}));
            EXPECT_EQ(o.flache[0][2], (Corner{2, 500, 5000}));
        } else {
            EXPECT_THROW(o.loadobj(bytes_of(file), "m.obj"), Error);
            EXPECT_EQ(o.flache, std::vector<Face>{Face{}});
        }
    }
}

}  // namespace
}  // namespace umo
