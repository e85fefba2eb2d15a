#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace umo {

// Every file format of the program stores its numbers little-endian. These
// read them from bytes the caller has checked are there.

inline uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline uint64_t le64(const uint8_t* p) {
    return uint64_t{le32(p)} | uint64_t{le32(p + 4)} << 32;
}

inline float le_f32(const uint8_t* p) {
    return std::bit_cast<float>(le32(p));
}

inline double le_f64(const uint8_t* p) {
    return std::bit_cast<double>(le64(p));
}

inline uint16_t le16_at(std::span<const uint8_t> d, size_t at) {
    return le16(d.data() + at);
}

inline uint32_t le32_at(std::span<const uint8_t> d, size_t at) {
    return le32(d.data() + at);
}

// n values of a type of size bytes from packed little-endian bytes.
template <class T>
void le_array(const uint8_t* p, T* out, size_t n) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, p, n * sizeof(T));
    } else {
        for (size_t i = 0; i < n; ++i, p += sizeof(T)) {
            if constexpr (sizeof(T) == 4) out[i] = std::bit_cast<T>(le32(p));
            if constexpr (sizeof(T) == 8) out[i] = std::bit_cast<T>(le64(p));
        }
    }
}

}  // namespace umo
