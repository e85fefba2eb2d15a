#include "app/program.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include "app/form2.h"
#include "app/runtime_args.h"
#include "core/paths.h"
#include "core/version.h"
#include "platform/recording_platform.h"
#include "platform/sdl_platform.h"

namespace umo {

int run_program(const std::vector<std::string>& args) {
    const RuntimeArgs start = parse_runtime_args(args, program_directory());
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
    SdlPlatform sdl;
    // UMO_RECORD=FILE writes the run's input there, for umo-tool timedemo to
    // play again; the random seed is chosen here so that the record holds it.
    std::unique_ptr<RecordingPlatform> recorder;
    if (const char* record = std::getenv("UMO_RECORD"); record && *record) {
        recorder = std::make_unique<RecordingPlatform>(sdl, record, std::random_device{}());
    }
    Platform& platform = recorder ? static_cast<Platform&>(*recorder) : sdl;
    TForm2 form(platform, start.game_dir);
    if (recorder) form.world().random = Random(recorder->seed());
    form.FormCreate();
    platform.run_message_loop();
    return 0;
}

}  // namespace umo
