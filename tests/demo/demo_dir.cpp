/*
 * Runs the tool's demo command in-process to fill temporary directories for the tests. One
 * directory is shared and built on first use, while a FreshDemo builds its own for tests that
 * compare runs.
 */
#include "demo_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "commands/commands.h"

namespace umo::test {

namespace {

namespace fs = std::filesystem;

void write_demo(const fs::path& dir) {
    std::ostringstream out, err;
    const int status = tool_main({"demo", dir.string()}, out, err);
    if (status != 0) throw std::runtime_error("umo-tool demo failed: " + err.str());
}

struct SharedDemo {
    SharedDemo() : dir("umo-demo-test") { write_demo(dir.path()); }
    TempDir dir;
};

}  // namespace

const fs::path& demo_dir() {
    // Constructed at the first call and kept until exit, so the returned reference stays valid. If
    // write_demo throws, it stays unconstructed and the next call tries again.
    static const SharedDemo shared;
    return shared.dir.path();
}

std::string demo_file(const std::string& relative) {
    return (demo_dir() / relative).string();
}

FreshDemo::FreshDemo() : dir_("umo-demo-test") {
    write_demo(dir_.path());
}

std::vector<std::string> files_under(const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), dir).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace umo::test
