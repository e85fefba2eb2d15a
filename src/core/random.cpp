/*
 * Draws whole numbers below a bound from the caller's source when one is set, otherwise from a
 * seeded engine.
 */
#include "core/random.h"

#include <utility>

namespace umo {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(uint32_t seed) : engine_(seed) {}

Random::Random(std::function<int32_t(int32_t)> source) : source_(std::move(source)) {}

int32_t Random::below(int32_t range) {
    if (range <= 0) return 0;
    if (source_) return source_(range);
    // Both bounds are inclusive.
    return std::uniform_int_distribution<int32_t>(0, range - 1)(engine_);
}

}  // namespace umo
