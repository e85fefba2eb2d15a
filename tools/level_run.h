#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "app/form2.h"
#include "platform/input_record.h"
#include "platform/offscreen_platform.h"
#include "platform/replay_platform.h"

namespace umo {

struct TObjekt;

// A level played unseen: the runtime's own start-up and frames on SDL's
// offscreen driver, with the input of a recorded run or with nobody at the
// controls. Sounds go to OpenAL's null device unless ALSOFT_DRIVERS says
// otherwise.
class LevelRun {
  public:
    // Starts the level in game_dir at width x height; with an empty record the
    // random seed is that record's (0) and the clock starts at a fixed tick.
    // Fails, naming the directory, when the level does not start.
    LevelRun(const std::string& game_dir, int32_t width, int32_t height, const InputRecord& input);

    // One frame, as the message loop runs it. False when the window has
    // closed (Escape in a recorded run).
    bool run_frame();
    // The calls the texture thread queued for the main thread.
    void run_pending_calls() { replay_.run_pending_calls(); }
    // Waits until a texture being decoded has been handed over, so that the
    // frame a streamed picture first shows in does not depend on how fast
    // the machine decodes it.
    void wait_for_texture_thread();

    // Prints the message boxes shown since the last call, one line each.
    void print_messages(std::ostream& err);

    TForm2& form() { return form_; }
    ReplayPlatform& platform() { return replay_; }
    TObjekt& player();

  private:
    OffscreenPlatform screen_;
    ReplayPlatform replay_;
    TForm2 form_;
    size_t messages_printed_ = 0;
};

}  // namespace umo
