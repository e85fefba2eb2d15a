/*
 * Clears a 32 x 16 context to red, then checks its last pixel and the size of the whole read-back.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/gl_test_context.h"

namespace umo {

TEST(GlTestContext, ClearsAndReadsBack) {
    test::GlTestContext gl(32, 16);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto p = gl.pixel(31, 15);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(gl.read_pixels().size(), 32u * 16u * 4u);
}

}  // namespace umo
