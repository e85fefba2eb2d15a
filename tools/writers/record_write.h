#pragma once

#include <array>
#include <string>
#include <vector>

#include "scene/record_fields.h"
#include "writers/binary_writer.h"

namespace umo {

// The binary writing of each field encoding (scene/record_fields.h), the
// mirror image of scene/record_read.h; unused bytes are written as zeros.

inline void write_value(BinaryWriter& out, int32_t v, stored::AsType) {
    out.i32(v);
}
inline void write_value(BinaryWriter& out, FileBool v, stored::AsType) {
    out.boolean(v);
}
inline void write_value(BinaryWriter& out, const std::string& v, stored::AsType) {
    out.text256(v);
}
template <size_t N>
void write_value(BinaryWriter& out, const std::array<double, N>& v, stored::AsType) {
    for (double x : v) out.f64(x);
}
inline void write_value(BinaryWriter& out, const Color4& v, stored::AsType) {
    out.bytes(v.data(), 4);
}
inline void write_value(BinaryWriter& out, const Color4& v, stored::Rgb) {
    out.bytes(v.data(), 3);
}
void write_value(BinaryWriter& out, const std::vector<realo>& v, stored::AsType);
void write_value(BinaryWriter& out, const std::vector<Face>& v, stored::AsType);
void write_value(BinaryWriter& out, const std::vector<int32_t>& v, stored::AsType);
void write_value(BinaryWriter& out, const std::vector<std::vector<realo>>& v, stored::AsType);
void write_value(BinaryWriter& out, const std::vector<std::array<double, 6>>& v, stored::AsType);
void write_value(BinaryWriter& out, const std::vector<std::array<double, 6>>& v,
                 stored::PaddedKeys);
void write_value(BinaryWriter& out, const std::vector<Color4>& v, stored::AsType);
// Rows of int32 (line segments, script instructions).
template <size_t N, class How>
void write_value(BinaryWriter& out, const std::vector<std::array<int32_t, N>>& v, How) {
    out.i32(static_cast<int32_t>(v.size()));
    for (const auto& row : v) {
        for (int32_t x : row) out.i32(x);
    }
}

// Writes the fields of a table that the file holds, in the file's order.
template <class R, class Table>
void write_record(BinaryWriter& out, const R& r, const Table& table) {
    for_each_field(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::in_file) write_value(out, r.*f.member, typename F::Storage{});
    });
}

}  // namespace umo
