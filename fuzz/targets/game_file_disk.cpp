// The game file reader through a real file, so that the reader's window
// (refill, skip, seek, reads straight into place) is fuzzed too.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/error.h"
#include "core/random.h"
#include "scene/game_file.h"

namespace {

const std::string& input_path() {
    static const std::string path = "/tmp/umo-fuzz-game-" + std::to_string(::getpid()) + ".umg";
    return path;
}

void write_input(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(input_path().c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input(data, size);
    umo::Random random(1);
    try {
        umo::read_game_file(input_path(), random);
    } catch (const umo::Error&) {
    }
    std::remove(input_path().c_str());
    return 0;
}
