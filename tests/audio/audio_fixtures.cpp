/*
 * Sample signs follow the index modulo period, which must not be 0; an odd period makes the
 * negative part longer.
 */
#include "audio_fixtures.h"

#include <stdlib.h>

#include <stdexcept>

#include "writers/binary_writer.h"

namespace umo::test {

std::vector<int16_t> square_wave(size_t n, int16_t amplitude, size_t period) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i) {
        s[i] = (i % period) < period / 2 ? amplitude : static_cast<int16_t>(-amplitude);
    }
    return s;
}

}  // namespace umo::test
