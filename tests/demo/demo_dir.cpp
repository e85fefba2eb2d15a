#include "demo_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "commands.h"

namespace umo::test {

namespace {

namespace fs = std::filesystem;

fs::path fresh_path() {
    static int counter = 0;
    std::random_device rd;
    return fs::temp_directory_path() /
           ("umo-demo-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
}

void write_demo(const fs::path& dir) {
    std::ostringstream out, err;
    const int status = tool_main({"demo", dir.string()}, out, err);
    if (status != 0) throw std::runtime_error("umo-tool demo failed: " + err.str());
}

struct SharedDemo {
    SharedDemo() : path(fresh_path()) { write_demo(path); }
    ~SharedDemo() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

}  // namespace

const fs::path& demo_dir() {
    static const SharedDemo shared;
    return shared.path;
}

std::string demo_file(const std::string& relative) {
    return (demo_dir() / relative).string();
}

FreshDemo::FreshDemo() : path_(fresh_path()) {
    write_demo(path_);
}

FreshDemo::~FreshDemo() {
    std::error_code ec;
    fs::remove_all(path_, ec);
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
