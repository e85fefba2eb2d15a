#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace umo {

// The program's general random generator: uniformly distributed, randomly
// seeded; tests give it a fixed seed or a source of their own.
class Random {
  public:
    Random();
    explicit Random(uint32_t seed);
    // A source that returns values in [0, range) for a given range.
    explicit Random(std::function<int32_t(int32_t range)> source);

    // A whole number in [0, range); 0 when range is not positive.
    int32_t below(int32_t range);

  private:
    std::mt19937 engine_;
    std::function<int32_t(int32_t)> source_;
};

}  // namespace umo
