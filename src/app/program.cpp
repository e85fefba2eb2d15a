#include "app/program.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include "app/checkpoint.h"
#include "app/form2.h"
#include "app/runtime_args.h"
#include "app/watched_game.h"
#include "core/error.h"
#include "core/memory_reserve.h"
#include "core/paths.h"
#include "core/version.h"
#include "platform/recording_platform.h"
#include "platform/sdl_platform.h"

namespace umo {

namespace {

// UMO_RECORD_CHECKPOINTS=N: a checkpoint every N frames in the record; 0
// when unset. False for a value that is no whole number from 1.
bool checkpoint_interval(int64_t& every) {
    every = 0;
    const char* text = std::getenv("UMO_RECORD_CHECKPOINTS");
    if (!text || !*text) return true;
    const std::string_view v(text);
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), every);
    return ec == std::errc() && end == v.data() + v.size() && every >= 1;
}

SdlOptions sdl_options(const RuntimeOptions& o) {
    SdlOptions sdl;
    sdl.windowed = o.window_w > 0;
    sdl.width = o.window_w;
    sdl.height = o.window_h;
    sdl.display = o.display;
    sdl.binds = o.input.binds;
    sdl.gamepad = o.input.gamepad;
    sdl.release_on_focus_loss = o.release_on_focus_loss;
    return sdl;
}

}  // namespace

int run_program(const std::vector<std::string>& args) {
    // An error that runs out of memory is reported like any other.
    keep_memory_reserve();
    const RuntimeArgs start =
        parse_runtime_args(args, program_directory(), default_settings_path());
    if (start.help) {
        std::cout << kRuntimeUsage;
        return 0;
    }
    if (start.version) {
        std::cout << "umo-runtime " << kVersion << "\n";
        return 0;
    }
    if (!start.problem.empty()) {
        std::cerr << "umo-runtime: " << start.problem << "\n" << kRuntimeUsage;
        return 2;
    }
    int64_t checkpoint_every = 0;
    if (!checkpoint_interval(checkpoint_every)) {
        std::cerr << "umo-runtime: UMO_RECORD_CHECKPOINTS must be a number of frames from 1\n";
        return 2;
    }
    // Refuses a display the machine lacks and binds it cannot follow, as the
    // other options are refused, before a window opens.
    std::unique_ptr<SdlPlatform> sdl;
    try {
        sdl = std::make_unique<SdlPlatform>(sdl_options(start.options));
    } catch (const Error& e) {
        std::cerr << "umo-runtime: " << e.what() << "\n";
        return 1;
    }
    // UMO_RECORD=FILE writes the run's input there, for umo-tool timedemo to
    // play again; the random seed is chosen here so that the record holds it.
    std::unique_ptr<RecordingPlatform> recorder;
    if (const char* record = std::getenv("UMO_RECORD"); record && *record) {
        recorder = std::make_unique<RecordingPlatform>(*sdl, record, std::random_device{}(),
                                                       start.options.input);
    }
    Platform& platform = recorder ? static_cast<Platform&>(*recorder) : *sdl;
    const auto prepare = [&recorder](TForm2& form) {
        if (recorder) form.world().random = Random(recorder->seed());
    };
    if (start.options.watch) {
        WatchedGame game(platform, start.game_dir, start.options, prepare);
        if (recorder) {
            recorder->record_checkpoints(checkpoint_every,
                                         [&game] { return checkpoint_of(game.form().world()); });
        }
        game.start();
        platform.run_message_loop();
        return 0;
    }
    TForm2 form(platform, start.game_dir, start.options);
    prepare(form);
    if (recorder) {
        recorder->record_checkpoints(checkpoint_every,
                                     [&form] { return checkpoint_of(form.world()); });
    }
    form.FormCreate();
    platform.run_message_loop();
    return 0;
}

}  // namespace umo
