// The game file reader over the input held in memory.
#include "scene/game_file.h"

#include "core/binary_reader.h"
#include "core/error.h"
#include "core/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::Random random(1);
    umo::BinaryReader in(data, size, "game.umg");
    try {
        umo::read_game_file(in, random);
    } catch (const umo::Error&) {
    }
    return 0;
}
