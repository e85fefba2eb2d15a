#include "common/game_data_dir.h"

#include <string>
#include <vector>

#include "demo/actors/demo_actors.h"
#include "writers/binary_writer.h"
#include "writers/wav_writer.h"

namespace umo::bench {

void write_game_data_dir(const std::filesystem::path& dir) {
    write_demo_actors(dir.string());
    const std::filesystem::path sounds = dir / "data" / "sounds";
    std::filesystem::create_directories(sounds);
    const auto wav = write_wav_file(1, 22050, 16, pcm16_bytes(std::vector<int16_t>(2205)));
    for (const char* name : {"G_1", "G_2", "G_3", "G_4", "Z_1", "Z_2", "Z_3", "P_1"}) {
        write_bytes_file((sounds / (std::string(name) + ".wav")).string(), wav);
    }
}

}  // namespace umo::bench
