/*
 * Writes the list-valued fields of a record: a count as int32, then the elements. Overloads are
 * chosen by the value's type and the storage tag, so the same keys can be stored packed or padded.
 */
#include "writers/record_write.h"

namespace umo {

namespace {

template <class T>
void write_count(BinaryWriter& out, const std::vector<T>& v) {
    out.i32(static_cast<int32_t>(v.size()));
}

}  // namespace

void write_value(BinaryWriter& out, const std::vector<realo>& v, stored::AsType) {
    // points writes the count itself; adding write_count here would store it twice.
    out.points(v);
}

void write_value(BinaryWriter& out, const std::vector<Face>& v, stored::AsType) {
    write_count(out, v);
    // The corner counts of all faces come before the first corner: two faces give 2, 3, 3, then 18
    // integers.
    for (size_t i = 0; i < v.size(); ++i) out.i32(3);
    for (const auto& face : v) {
        for (const auto& c : face) {
            out.i32(c.point);
            out.i32(c.s);
            out.i32(c.t);
        }
    }
}

void write_value(BinaryWriter& out, const std::vector<int32_t>& v, stored::AsType) {
    write_count(out, v);
    for (int32_t x : v) out.i32(x);
}

void write_value(BinaryWriter& out, const std::vector<std::vector<realo>>& v, stored::AsType) {
    write_count(out, v);
    for (const auto& frame : v) out.points(frame);
}

void write_value(BinaryWriter& out, const std::vector<std::array<double, 6>>& v, stored::AsType) {
    write_count(out, v);
    for (const auto& key : v) {
        for (double x : key) out.f64(x);
    }
}

void write_value(BinaryWriter& out, const std::vector<std::array<double, 6>>& v,
                 stored::PaddedKeys) {
    write_count(out, v);
    for (const auto& key : v) {
        for (double x : key) {
            out.f64(x);
            // Each double takes 8 + 16 bytes, so a key fills 6 * 24 = 144.
            for (int k = 0; k < 16; ++k) out.u8(0);
        }
    }
}

void write_value(BinaryWriter& out, const std::vector<Color4>& v, stored::AsType) {
    write_count(out, v);
    for (const auto& c : v) {
        // Each colour in a list takes six bytes, the last two zero.
        out.bytes(c.data(), 4);
        out.u8(0);
        out.u8(0);
    }
}

}  // namespace umo
