#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_bool.h"
#include "scene/types.h"

namespace umo {

// Little-endian byte sink for the writers of the level file formats.
class BinaryWriter {
  public:
    void i32(int32_t v);
    void u32(uint32_t v) { i32(static_cast<int32_t>(v)); }
    void f64(double v);
    void u8(uint8_t v) { data_.push_back(v); }
    // A flag as read, byte and all.
    void boolean(FileBool v) { u8(v.byte); }
    // 256-byte text field: length byte, Windows-1252 characters, zero padding.
    void text256(std::string_view utf8);
    void bytes(const void* p, size_t n);
    void point(const realo& p);
    void points(const std::vector<realo>& list);

    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t>& data() { return data_; }
    // Writes the bytes to a file, replacing it; fails with an error naming it.
    void save(const std::string& path) const;

  private:
    std::vector<uint8_t> data_;
};

void write_bytes_file(const std::string& path, const std::vector<uint8_t>& data);

}  // namespace umo
