// A whole start-up on the input as game.umg, beside the demo's actors, then a
// few frames of keys, scripts, animation, physics and the game module, with
// the indices the file holds used by the real code. The fake platform has no
// GL context, so drawing calls go nowhere.
#include <cstdlib>
#include <string>

#include "app/form2.h"
#include "common/demo_game_dir.h"
#include "core/binary_reader.h"
#include "core/error.h"
#include "core/random.h"
#include "platform/fake_platform.h"
#include "scene/game_file.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace {

constexpr int kFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    umo::fuzz::demo_game_dir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::GameFile level;
    try {
        umo::Random random(1);
        umo::BinaryReader in(data, size, "game.umg");
        level = umo::read_game_file(in, random);
    } catch (const umo::Error&) {
        return 0;
    }
    umo::write_bytes_file(umo::fuzz::demo_game_dir() + "/game.umg", umo::write_game_file(level));

    umo::FakePlatform platform(320, 240);
    umo::TForm2 form(platform, umo::fuzz::demo_game_dir());
    form.FormCreate();
    // Boxes for missing pictures let start-up go on; an error ends it.
    if (!platform.has_idle_handler()) return 0;
    for (int frame = 0; frame < kFrames && !platform.terminating(); ++frame) {
        // Walk forward and fire on alternate frames, so the player moves over
        // the ground and the weapon's animations run.
        if (frame % 2 == 0) {
            platform.press(umo::Key::W);
            platform.press(umo::Key::MouseLeft);
        } else {
            platform.release(umo::Key::MouseLeft);
        }
        platform.advance(17);
        platform.run_frames(1);
    }
    return 0;
}
