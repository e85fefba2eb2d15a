// A replay of the input as a record (timedemo --input) through the runtime's
// own start-up and frames on a small level beside the demo's actors: the
// recorded clock readings, mouse moves at any screen size and keys reach
// start-up, mouse look, keyboard control, the scripts and the game module.
// The fake platform beneath has no GL context, so drawing calls go nowhere.
#include <cstdlib>
#include <string>

#include "app/form2.h"
#include "common/demo_game_dir.h"
#include "core/error.h"
#include "core/random.h"
#include "platform/fake_platform.h"
#include "platform/input_record.h"
#include "platform/replay_platform.h"

namespace {

// Frames a replay may run: a record of a few kilobytes holds a few hundred.
constexpr int kMostFrames = 200;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    umo::fuzz::demo_game_dir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::InputRecord record;
    try {
        record = umo::parse_input_record(std::string(reinterpret_cast<const char*>(data), size),
                                         "fuzz.rec");
    } catch (const umo::Error&) {
        return 0;
    }
    umo::FakePlatform fake(record.width, record.height);
    umo::ReplayPlatform replay(fake, std::move(record), 5000);
    umo::TForm2 form(replay, umo::fuzz::demo_game_dir());
    form.FormCreate();
    if (!replay.has_idle_handler()) std::abort();  // the demo level starts
    for (int frame = 0; frame < kMostFrames && !replay.input_ended(); ++frame) {
        if (!replay.run_frame()) break;
        replay.run_pending_calls();
    }
    return 0;
}
