/*
 * Builds the small world, program directory and audio device that the script tests run against.
 */
#include "script_fixture.h"

#include <stdexcept>

#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace umo::test {

ProgramDir::ProgramDir(const std::string& messages) : TempDir("umo-script") {
    write_text(file("messages.txt"), messages);
}

// The class declares platform before audio, so it is already built when the device is opened on
// it.
ScriptTest::ScriptTest() : audio(open_loopback_audio(platform)) {
    for (int i = 0; i < 3; ++i) world.add_objekt();
    for (int i = 0; i < 2; ++i) world.add_animation().keys = {500, 1000};
    const std::string wav = dir.file("beep.wav");
    write_bytes_file(wav,
                     write_wav_file(1, 22050, 16, pcm16_bytes(std::vector<int16_t>(22050, 8000))));
    world.sounds.push_back(audio->sounds().load("data\\sounds\\beep.wav", wav));
}

// Scripts are appended and none removed, so the index stays valid as an operand of opcode 530.
int32_t ScriptTest::add_script(std::vector<Instruction> code) {
    world.skripte.push_back(std::make_unique<TSkript>());
    world.skripte.back()->code = std::move(code);
    return static_cast<int32_t>(world.skripte.size() - 1);
}

}  // namespace umo::test
