#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "scene/types.h"

namespace umo {

// How a field lies in a file when the member's type does not say it alone.
// Every reader, writer and JSON conversion chooses its encoding by the
// member's type and one of these.
namespace stored {
// The encoding of the member's type: int32, double, a one-byte flag, a
// 256-byte text, fixed arrays element by element, lists as an int32 count
// and their elements.
struct AsType {};
// Kept in memory only: dump shows it, the file does not hold it, build
// ignores it.
struct NotInFile {};
// A colour of which the file keeps red, green and blue; alpha reads as 0.
struct Rgb {};
// Transform keys with 16 unused bytes after each of their doubles.
struct PaddedKeys {};
// Script instructions: stored as the lists of int32 rows are, shown by the
// names of their opcodes and targets.
struct Script {};
}  // namespace stored

// One field of a record: the JSON key, the member and what a short read of
// it names. A table's rows are in the file's order, which is also the order
// of the record's fields in the JSON.
template <class R, class M, class How = stored::AsType>
struct Field {
    using Record = R;
    using Member = M;
    using Storage = How;
    static constexpr bool in_file = !std::is_same_v<How, stored::NotInFile>;

    std::string_view key;
    M R::*member;
    const char* what;
};

template <class How = stored::AsType, class R, class M>
constexpr Field<R, M, How> field(std::string_view key, M R::*member, const char* what) {
    return {key, member, what};
}

// A field of the JSON that the file does not hold.
template <class R, class M>
constexpr Field<R, M, stored::NotInFile> shown(std::string_view key, M R::*member) {
    return {key, member, ""};
}

// Calls fn with every row of a table, in the file's order.
template <class Table, class Fn>
constexpr void for_each_field(const Table& table, Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f), ...); }, table);
}

// The JSON keys of a table, in its order.
template <class Table>
constexpr auto json_keys(const Table& table) {
    std::array<std::string_view, std::tuple_size_v<Table>> keys{};
    size_t k = 0;
    for_each_field(table, [&](const auto& f) { keys[k++] = f.key; });
    return keys;
}

template <class T>
struct is_double_array : std::false_type {};
template <size_t N>
struct is_double_array<std::array<double, N>> : std::true_type {};

// The bytes a list's element takes at least, so that a count can be checked
// against what is left before anything is allocated.
template <class E, class How>
constexpr size_t element_size() {
    if constexpr (std::is_same_v<E, realo>) {
        return 24;
    } else if constexpr (std::is_same_v<E, Face>) {
        return 40;  // a corner count and three corners
    } else if constexpr (std::is_same_v<E, Color4>) {
        return 6;  // four bytes and two unused
    } else if constexpr (std::is_same_v<E, int32_t> || std::is_same_v<E, std::vector<realo>>) {
        return 4;  // a value, or a frame's point count
    } else if constexpr (std::is_same_v<E, std::array<double, 6>>) {
        return std::is_same_v<How, stored::PaddedKeys> ? 6 * 24 : 6 * 8;
    } else {
        static_assert(std::is_same_v<typename E::value_type, int32_t>);
        return std::tuple_size_v<E> * 4;
    }
}

// The bytes a field takes at least in the file.
template <class M, class How>
constexpr size_t stored_size() {
    if constexpr (std::is_same_v<How, stored::NotInFile>) {
        return 0;
    } else if constexpr (std::is_same_v<How, stored::Rgb>) {
        return 3;
    } else if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, Color4>) {
        return 4;
    } else if constexpr (std::is_same_v<M, FileBool>) {
        return 1;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return 256;
    } else if constexpr (is_double_array<M>::value) {
        return std::tuple_size_v<M> * 8;
    } else {
        static_assert(std::is_same_v<M, std::vector<typename M::value_type>>);
        return 4;  // the count
    }
}

// The smallest record a table describes.
template <class Table>
constexpr size_t record_size(const Table& table) {
    size_t n = 0;
    for_each_field(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        n += stored_size<typename F::Member, typename F::Storage>();
    });
    return n;
}

}  // namespace umo
