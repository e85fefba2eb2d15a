#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace umo::test {

// A fresh temporary directory, removed with the object.
class SoundDir {
  public:
    SoundDir();
    ~SoundDir();
    SoundDir(const SoundDir&) = delete;
    SoundDir& operator=(const SoundDir&) = delete;

    // Writes bytes to name inside the directory and returns the full path.
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;

  private:
    std::filesystem::path path_;
};

// n samples of a square wave between +amplitude and -amplitude, period
// samples long.
std::vector<int16_t> square_wave(size_t n, int16_t amplitude, size_t period = 50);

}  // namespace umo::test
