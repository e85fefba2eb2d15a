/*
 * Runs the command-line tool inside the test process and turns its status and two streams into a
 * value that tests can compare. The tool's own demo command fills one temporary directory on first
 * use, which later calls share. A test that alters a game copies that directory first and edits
 * the copy.
 */
#include "tool_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/file_io.h"
#include "core/random.h"
#include "writers/level_writers.h"

namespace umo::tooltest {

namespace {

struct SharedDemo {
    SharedDemo() {
        // dir is already built here, since members are initialised before the constructor's body
        // runs.
        const ToolResult r = tool({"demo", dir.path().string()});
        if (r.status != 0) throw std::runtime_error("umo-tool demo failed: " + r.err);
    }
    TempDir dir;
};

}  // namespace

ToolResult tool(const ToolArgs& args) {
    std::ostringstream out, err;
    const int status = tool_main(args, out, err);
    return {status, out.str(), err.str()};
}

const fs::path& demo_dir() {
    static const SharedDemo shared;
    return shared.dir.path();
}

void copy_demo(const fs::path& to) {
    fs::copy(demo_dir(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<uint8_t> bytes_of(const fs::path& path) {
    return read_file_bytes(path.string());
}

void write_file(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes can be read back
    // right after the call.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void write_file(const fs::path& path, const std::string& text) {
    write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Counts newlines, so a last line without one is left out.
size_t line_count(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

void edit_level(const fs::path& dir, const std::function<void(GameFile&)>& edit) {
    Random random(0);
    GameFile g = read_game_file((dir / "game.umg").string(), random);
    edit(g);
    write_file(dir / "game.umg", write_game_file(g));
}

}  // namespace umo::tooltest
