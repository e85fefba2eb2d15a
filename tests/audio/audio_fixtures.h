#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace umo::test {

// n samples of a square wave between +amplitude and -amplitude, period
// samples long.
std::vector<int16_t> square_wave(size_t n, int16_t amplitude, size_t period = 50);

}  // namespace umo::test
