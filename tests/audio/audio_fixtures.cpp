#include "audio_fixtures.h"

#include <stdlib.h>

#include <stdexcept>

#include "writers/binary_writer.h"

namespace umo::test {

SoundDir::SoundDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "umo-audio-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

SoundDir::~SoundDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string SoundDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = (path_ / name).string();
    write_bytes_file(path, bytes);
    return path;
}

std::vector<int16_t> square_wave(size_t n, int16_t amplitude, size_t period) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i) {
        s[i] = (i % period) < period / 2 ? amplitude : static_cast<int16_t>(-amplitude);
    }
    return s;
}

}  // namespace umo::test
