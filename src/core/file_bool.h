#pragma once

#include <cstdint>

namespace umo {

// A flag as the level files store it, in one byte: true only when the byte
// is 1. The byte itself is kept, so that a tool writes back what it read.
struct FileBool {
    uint8_t byte = 0;

    constexpr FileBool() = default;
    constexpr FileBool(bool v) : byte(v ? 1 : 0) {}
    constexpr operator bool() const { return byte == 1; }

    static constexpr FileBool of_byte(uint8_t b) {
        FileBool f;
        f.byte = b;
        return f;
    }
};

}  // namespace umo
