/*
 * Two worlds are compared field by field, and the first difference ends the comparison with the
 * frame and, for an object, its index.
 */
#include "player/same_world.h"

#include <gtest/gtest.h>

#include <cstring>

namespace umo::test {

// Comparing bytes tells 0.0 from -0.0, which == would not, and lets a NaN match an identical NaN.
bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expect_same_world(const World& fast, const World& plain, int frame) {
    ASSERT_EQ(fast.objekte.size(), plain.objekte.size());
    ASSERT_EQ(fast.current_sector, plain.current_sector) << "frame " << frame;
    // Indexing both lists is sound only because their sizes were asserted equal above.
    for (size_t i = 0; i < fast.objekte.size(); ++i) {
        const TObjekt& a = *fast.objekte[i];
        const TObjekt& b = *plain.objekte[i];
        for (size_t k = 0; k < 6; ++k) {
            ASSERT_TRUE(same_bits(a.pos[k], b.pos[k])) << "frame " << frame << " object " << i;
        }
        ASSERT_TRUE(same_bits(a.mz, b.mz) && same_bits(a.jump, b.jump) &&
                    same_bits(a.jumpimp, b.jumpimp) && same_bits(a.altx, b.altx) &&
                    same_bits(a.alty, b.alty) && a.complete == b.complete && a.boden == b.boden)
            << "frame " << frame << " object " << i << ": mz " << a.mz << " / " << b.mz;
    }
}

}  // namespace umo::test
