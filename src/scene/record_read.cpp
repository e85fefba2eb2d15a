/*
 * Reads the list fields of records: each overload takes a count, sizes the vector to it and fills
 * the elements in order. The count is checked against the least size of an element before the
 * vector grows. Old contents are replaced, and a read that fails midway does not bring them back.
 */
#include "scene/record_read.h"

#include <type_traits>

namespace umo {

// Points and faces are stored exactly as they lie in memory, so whole lists
// are read in one copy.
static_assert(sizeof(realo) == 3 * sizeof(double) && std::is_trivially_copyable_v<realo>);
static_assert(sizeof(Face) == 9 * sizeof(int32_t) && std::is_trivially_copyable_v<Face>);

void read_value(BinaryReader& in, std::vector<realo>& v, stored::AsType, const char* what) {
    const auto n = static_cast<size_t>(in.count(element_size<realo, stored::AsType>(), what));
    v.resize(n);
    in.array(reinterpret_cast<double*>(v.data()), n * 3, what);
}

// The file holds all corner counts first and then all corners, so two faces take 4 + 2 * 4 + 2 *
// 36 = 84 bytes. The 40 bytes per face given to count cover both parts.
void read_value(BinaryReader& in, std::vector<Face>& v, stored::AsType, const char* what) {
    const int32_t faces = in.count(element_size<Face, stored::AsType>(), what);
    // Each corner count is 3; the reader does not need it.
    in.skip(static_cast<size_t>(faces) * 4, "corner counts");
    v.resize(static_cast<size_t>(faces));
    in.array(reinterpret_cast<int32_t*>(v.data()), v.size() * 9, "face corners");
}

void read_value(BinaryReader& in, std::vector<int32_t>& v, stored::AsType, const char* what) {
    const auto n = static_cast<size_t>(in.count(element_size<int32_t, stored::AsType>(), what));
    v.resize(n);
    in.array(v.data(), n, what);
}

void read_value(BinaryReader& in, std::vector<std::vector<realo>>& v, stored::AsType,
                const char* what) {
    // Four bytes per frame is only a lower bound; each frame's own point count is checked in turn
    // when it is read.
    const int32_t n = in.count(element_size<std::vector<realo>, stored::AsType>(), what);
    v.assign(static_cast<size_t>(n), {});
    for (auto& frame : v) read_value(in, frame, stored::AsType{}, what);
}

void read_value(BinaryReader& in, std::vector<std::array<double, 6>>& v, stored::AsType,
                const char* what) {
    const int32_t n = in.count(element_size<std::array<double, 6>, stored::AsType>(), what);
    v.resize(static_cast<size_t>(n));
    for (auto& key : v) {
        for (double& x : key) x = in.f64(what);
    }
}

// Each double is followed by its own 16 unused bytes, so a key takes 6 * 24 = 144 bytes instead of
// 48.
void read_value(BinaryReader& in, std::vector<std::array<double, 6>>& v, stored::PaddedKeys,
                const char* what) {
    const int32_t n = in.count(element_size<std::array<double, 6>, stored::PaddedKeys>(), what);
    v.resize(static_cast<size_t>(n));
    for (auto& key : v) {
        for (double& x : key) {
            x = in.f64(what);
            in.skip(16, what);
        }
    }
}

void read_value(BinaryReader& in, std::vector<Color4>& v, stored::AsType, const char* what) {
    const int32_t n = in.count(element_size<Color4, stored::AsType>(), what);
    v.resize(static_cast<size_t>(n));
    for (auto& key : v) {
        in.bytes(key.data(), 4, what);
        // Only colours in a list have these two bytes; a single Color4 field is four bytes long.
        in.skip(2, what);
    }
}

}  // namespace umo
