#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "platform/fake_platform.h"
#include "render/orender.h"
#include "scene/opcodes.h"
#include "scene/world.h"
#include "script/compiler.h"
#include "support/stepping_clock.h"
#include "support/temp_dir.h"

namespace umo::test {

// Opcodes above 500 are actions, those from 101 conditions.
constexpr bool is_action(const Opcode& op) {
    return op.code > 500;
}

// A number the opcode table does not hold, for the tests of what an unknown
// opcode does: once the table gains that number, the test no longer compiles
// and must pick another.
consteval int32_t unknown_opcode(int32_t code) {
    for (const Opcode& o : opcode_table::kAll) {
        if (o.code == code) throw "that number is an opcode";
    }
    return code;
}

// A program directory of its own with messages.txt, removed with the object.
class ProgramDir : public TempDir {
  public:
    explicit ProgramDir(const std::string& messages);
};

// A world with three objects, two animations and one sound, the interpreter
// over it, and helpers to add scripts.
class ScriptTest : public ::testing::Test {
  protected:
    ScriptTest();

    // Appends a script and returns its index.
    int32_t add_script(std::vector<Instruction> code);
    // Runs code as a new script.
    void run(std::vector<Instruction> code) { compiler.run(add_script(std::move(code))); }

    TObjekt& objekt(size_t i) { return *world.objekte.at(i); }
    TAnimation& animation(size_t i) { return *world.animationen.at(i); }
    TALSound& sound(size_t i) { return *world.sounds.at(i); }
    // The audio library's name of the source of sound i.
    uint32_t sound_source(size_t i) { return audio->sounds().source(sound(i)); }

    // The interpreter, which plays through the audio device, goes before it.
    ProgramDir dir{"first line\nzweite Zeile\nthird\n"};
    SteppingClock platform;
    std::unique_ptr<AudioDevice> audio;
    World world;
    TORender orender{world, platform};
    TCompiler compiler{world, platform, orender, *audio, dir.path()};
};

}  // namespace umo::test
