/*
 * Writes the demo actors into the directory, then one shared clip under each file name listed in
 * kGameSounds.
 */
#include "common/game_data_dir.h"

#include <vector>

#include "demo/actors/demo_actors.h"
#include "scene/fixed_files.h"
#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace umo::bench {

void write_game_data_dir(const std::filesystem::path& dir) {
    write_demo_actors(dir.string());
    const std::filesystem::path sounds = dir / "data" / "sounds";
    std::filesystem::create_directories(sounds);
    // The samples are all zero: 2205 of them at 22050 Hz make a tenth of a second of silence.
    const auto wav = write_wav_file(1, 22050, 16, pcm16_bytes(std::vector<int16_t>(2205)));
    for (const FixedFile& sound : fixed_files::kGameSounds) {
        write_bytes_file((sounds / sound.file).string(), wav);
    }
}

}  // namespace umo::bench
