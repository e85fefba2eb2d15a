/*
 * Turns the rows of a layout table into reads from a BinaryReader. read_record walks a table in
 * file order and calls read_value for each stored row, where the member's type and the storage tag
 * select the overload. The record is filled in place, so fields read before a failure keep their
 * new values.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/binary_reader.h"
#include "scene/record_fields.h"

namespace umo {

// The binary reading of each field encoding (scene/record_fields.h); a short
// read or an impossible count fails naming the field's what.

inline void read_value(BinaryReader& in, int32_t& v, stored::AsType, const char* what) {
    v = in.i32(what);
}
inline void read_value(BinaryReader& in, FileBool& v, stored::AsType, const char* what) {
    v = in.boolean(what);
}
inline void read_value(BinaryReader& in, std::string& v, stored::AsType, const char* what) {
    v = in.text256(what);
}
template <size_t N>
void read_value(BinaryReader& in, std::array<double, N>& v, stored::AsType, const char* what) {
    for (double& x : v) x = in.f64(what);
}
inline void read_value(BinaryReader& in, Color4& v, stored::AsType, const char* what) {
    in.bytes(v.data(), 4, what);
}
inline void read_value(BinaryReader& in, Color4& v, stored::Rgb, const char* what) {
    // Sets three bytes only; the fourth keeps the value v came with.
    in.bytes(v.data(), 3, what);
}
void read_value(BinaryReader& in, std::vector<realo>& v, stored::AsType, const char* what);
void read_value(BinaryReader& in, std::vector<Face>& v, stored::AsType, const char* what);
void read_value(BinaryReader& in, std::vector<int32_t>& v, stored::AsType, const char* what);
void read_value(BinaryReader& in, std::vector<std::vector<realo>>& v, stored::AsType,
                const char* what);
void read_value(BinaryReader& in, std::vector<std::array<double, 6>>& v, stored::AsType,
                const char* what);
void read_value(BinaryReader& in, std::vector<std::array<double, 6>>& v, stored::PaddedKeys,
                const char* what);
void read_value(BinaryReader& in, std::vector<Color4>& v, stored::AsType, const char* what);
// Rows of int32 (line segments, script instructions).
template <size_t N, class How>
void read_value(BinaryReader& in, std::vector<std::array<int32_t, N>>& v, How, const char* what) {
    // How is left open so that plain rows and Script rows share this code. N comes from the
    // member's type: an instruction has N = 5 and takes 20 bytes.
    const int32_t n = in.count(element_size<std::array<int32_t, N>, How>(), what);
    v.resize(static_cast<size_t>(n));
    for (auto& row : v) {
        for (int32_t& x : row) x = in.i32(what);
    }
}

// Reads the fields of a table that the file holds into r, in the file's order.
template <class R, class Table>
void read_record(BinaryReader& in, R& r, const Table& table) {
    for_each_field(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        // The test must be made at compile time, because a row kept in memory only may have a type
        // without an overload, such as the uint32_t list of TObjekt.
        if constexpr (F::in_file) read_value(in, r.*f.member, typename F::Storage{}, f.what);
    });
}

}  // namespace umo
