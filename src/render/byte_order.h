#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace umo {

// Little-endian fields of image headers; the caller checks the offset first.
inline uint16_t le16_at(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

inline uint32_t le32_at(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

}  // namespace umo
