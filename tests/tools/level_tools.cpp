/*
 * Supplies the tool tests with an in-process run of the tool, two directories that live as long as
 * the process, and a PNG reader whose pixels can be averaged.
 */
#include "tools/level_tools.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <sstream>

#include "support/temp_dir.h"

namespace umo::test {

ToolRun run_tool(const ToolArgs& args) {
    std::ostringstream out, err;
    const int status = tool_main(args, out, err);
    return {status, out.str(), err.str()};
}

const std::string& demo_game_dir() {
    static const TempDir dir("umo-level-tools-demo");
    // Runs once, on the first call, and needs dir to exist before it. A failed demo command is
    // recorded as a test failure, but the path is still returned.
    static const std::string path = [] {
        const ToolRun r = run_tool({"demo", dir.path().string()});
        EXPECT_EQ(r.status, 0) << r.err;
        return dir.path().string();
    }();
    return path;
}

const std::string& scratch_dir() {
    static const TempDir dir("umo-level-tools-scratch");
    static const std::string path = dir.path().string();
    return path;
}

// The rectangle must lie inside the picture and must not be empty, since the sums are divided by w
// * h.
std::array<double, 3> Picture::mean(int32_t x, int32_t y, int32_t w, int32_t h) const {
    std::array<double, 3> sum{};
    for (int32_t row = y; row < y + h; ++row) {
        for (int32_t col = x; col < x + w; ++col) {
            // Three bytes a pixel without row padding: at width 64, row 2, column 3 starts at (2 *
            // 64 + 3) * 3 = 393.
            const size_t at =
                (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)) *
                3;
            for (size_t c = 0; c < 3; ++c) sum[c] += rgb.at(at + c);
        }
    }
    for (double& s : sum) s /= static_cast<double>(w) * static_cast<double>(h);
    return sum;
}

// A failure is recorded without stopping the caller; a file that cannot be opened gives a 0 x 0
// picture.
Picture read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture p;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return p;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
    image.format = PNG_FORMAT_RGB;
    p.width = static_cast<int32_t>(image.width);
    p.height = static_cast<int32_t>(image.height);
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << path << ": " << image.message;
    }
    png_image_free(&image);
    return p;
}

}  // namespace umo::test
