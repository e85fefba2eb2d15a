// The event-script interpreter: a small world made here, whose scripts are
// the input (20 bytes an instruction; an instruction of opcode 0 ends a
// script), run at start and for a few frames as the frame loop runs them.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_device.h"
#include "core/little_endian.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/world.h"
#include "script/compiler.h"
#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace {

constexpr size_t kInstructionBytes = 20;
constexpr size_t kMaxScripts = 8;
// Inputs stay small: a few hundred instructions reach every action.
constexpr size_t kMaxInput = 4000;

// The program directory: messages.txt and one sound, written once.
const std::string& program_dir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("umo-fuzz-script-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        const std::string messages =
            "erste\nzweite Zeile\n\xC3\xBC"
            "ber\n";
        umo::write_bytes_file((path / "messages.txt").string(), {messages.begin(), messages.end()});
        umo::write_bytes_file((path / "beep.wav").string(),
                              umo::write_wav_file(1, 22050, 16, umo::pcm16_bytes({1, 2, 3, 4})));
        return path.string();
    }();
    return dir;
}

void read_scripts(umo::World& world, const uint8_t* data, size_t size) {
    world.skripte.push_back(std::make_unique<umo::TSkript>());
    for (size_t at = 0; at + kInstructionBytes <= size; at += kInstructionBytes) {
        umo::Instruction ins;
        for (size_t k = 0; k < 5; ++k) ins[k] = static_cast<int32_t>(umo::le32(data + at + 4 * k));
        if (ins[0] != 0) {
            world.skripte.back()->code.push_back(ins);
        } else if (world.skripte.size() < kMaxScripts) {
            world.skripte.push_back(std::make_unique<umo::TSkript>());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    umo::FakePlatform platform(320, 240);
    const auto audio = umo::silent_audio(platform);
    umo::World world;
    for (int i = 0; i < 3; ++i) world.add_objekt().name = "O" + std::to_string(i);
    for (int i = 0; i < 2; ++i) {
        umo::TAnimation& a = world.add_animation();
        a.keys = {500, 1000};
        a.objekt = "O1";
    }
    world.sounds.push_back(
        audio->sounds().load("data\\sounds\\beep.wav", program_dir() + "/beep.wav"));
    read_scripts(world, data, size);
    umo::TORender orender(world, platform);
    umo::TCompiler compiler(world, platform, orender, *audio, program_dir());
    compiler.run(0);
    for (int frame = 0; frame < 3; ++frame) {
        platform.advance(17);
        compiler.run(1);
    }
    return 0;
}
