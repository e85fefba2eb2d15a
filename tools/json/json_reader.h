#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/file_bool.h"
#include "json/json_io.h"

namespace umo {

// A value of a parsed document with its path ("objekte[3].punkte[17]"), so
// that every complaint names where it is. Failures throw an Error reading
// "PATH: expected WHAT, found WHAT".
class JsonIn {
  public:
    JsonIn(const Json& value, std::string path) : value_(value), path_(std::move(path)) {}

    // A field of an object, which must be there.
    JsonIn field(std::string_view key) const;
    // Whether this is an object with that field.
    bool has(std::string_view key) const { return value_.is_object() && value_.contains(key); }
    // Element i of an array.
    JsonIn operator[](size_t i) const;
    // The length of an array; with n given, the array must have that length.
    size_t size() const;
    void expect_size(size_t n) const;
    bool is_array_of(size_t n) const { return value_.is_array() && value_.size() == n; }
    // Fails on a field of this object whose name is in neither list: a
    // misspelt field would otherwise be dropped without a word.
    void expect_fields(std::initializer_list<std::string_view> known,
                       std::span<const std::string_view> also = {}) const;

    double real() const;  // a number, or "nan", "inf", "-inf"
    int32_t i32() const;
    uint8_t byte() const;
    // true, false, or the byte a file held when it was neither 0 nor 1.
    FileBool boolean() const;
    // A text field: at most 255 characters of the Windows-1252 code page.
    std::string text() const;

    [[noreturn]] void fail(const std::string& expected) const;
    // Throws "PATH: why".
    [[noreturn]] void refuse(const std::string& why) const;
    const Json& value() const { return value_; }
    const std::string& path() const { return path_; }

  private:
    int64_t integer(int64_t lo, int64_t hi, const char* expected) const;

    const Json& value_;
    std::string path_;
};

}  // namespace umo
