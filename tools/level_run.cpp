#include "tools/level_run.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/error.h"
#include "scene/world.h"

namespace umo {

namespace {

// Where the clock of a run without a record starts: not 0, as on a machine
// that has been up for a while.
constexpr uint32_t kStartTick = 1000000;

// A record's clock starts at its first reading.
uint32_t first_tick(const InputRecord& input) {
    for (const InputEvent& e : input.events) {
        if (e.kind != InputEvent::Kind::mouse) return e.tick;
    }
    return kStartTick;
}

// The runtime's directory is absolute, and its loaders resolve some paths
// against it a second time: so is the game directory here.
std::string absolute_dir(const std::string& dir) {
    if (!std::filesystem::is_directory(dir)) throw Error(dir + ": no such directory");
    // A level played unseen is not to be heard either, unless asked for.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return std::filesystem::absolute(dir).lexically_normal().string();
}

// A replay turns the view as the recorded run did.
RuntimeOptions options_of(const InputRecord& input) {
    RuntimeOptions o;
    o.input = input.input;
    return o;
}

}  // namespace

LevelRun::LevelRun(const std::string& game_dir, int32_t width, int32_t height,
                   const InputRecord& input)
    : screen_(width, height),
      replay_(screen_, input, first_tick(input)),
      form_(replay_, absolute_dir(game_dir), options_of(input)) {
    form_.world().random = Random(input.seed);
    form_.FormCreate();
    if (!form_.world().game_running) {
        std::string why = "the start-up stopped";
        if (!replay_.message_boxes.empty()) why = replay_.message_boxes.back().text;
        throw Error(game_dir + ": the level does not start: " + why);
    }
}

void LevelRun::wait_for_texture_thread() {
    // The thread always hands over, with the picture or with its failure.
    while (form_.stream_state() == StreamState::decoding) {
        replay_.run_pending_calls();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool LevelRun::run_frame() {
    return replay_.run_frame();
}

void LevelRun::print_messages(std::ostream& err) {
    const auto& boxes = replay_.message_boxes;
    for (; messages_printed_ < boxes.size(); ++messages_printed_) {
        const auto& box = boxes[messages_printed_];
        err << box.caption << ": " << box.text << "\n";
    }
}

TObjekt& LevelRun::player() {
    TObjekt* const player = form_.world().objekt_at(0);
    if (player == nullptr) throw Error("the level has no objects, so no player");
    return *player;
}

}  // namespace umo
