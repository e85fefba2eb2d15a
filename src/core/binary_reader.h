#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/file_bool.h"
#include "core/file_handle.h"
#include "core/little_endian.h"

namespace umo {

// Little-endian reader over a file (through a read-ahead window) or a memory
// block. Every read checks that the bytes are there; a short read fails with
// the source's name, the byte offset and what was being read.
class BinaryReader {
  public:
    // Opens the file; fails with the file-open error when it cannot.
    static BinaryReader open_file(const std::string& path);
    // Reads from memory that outlives the reader.
    BinaryReader(std::span<const uint8_t> data, std::string name);
    BinaryReader(const uint8_t* data, size_t size, std::string name)
        : BinaryReader(std::span<const uint8_t>(data, size), std::move(name)) {}

    BinaryReader(BinaryReader&&) noexcept;
    BinaryReader& operator=(BinaryReader&&) noexcept;
    ~BinaryReader() = default;

    int32_t i32(const char* what);
    uint32_t u32(const char* what);
    double f64(const char* what);
    uint8_t u8(const char* what);
    // A one-byte boolean: true only when the byte is 1; the byte is kept.
    FileBool boolean(const char* what);
    // A 256-byte text field: length byte, then up to 255 Windows-1252 characters.
    std::string text256(const char* what);
    void bytes(void* out, size_t n, const char* what);
    void skip(size_t n, const char* what);
    // Moves to offset from the start; fails when the source is shorter.
    void seek(uint64_t offset, const char* what);

    // n packed little-endian values of 4 or 8 bytes each, in one copy.
    template <class T>
    void array(T* out, size_t n, const char* what) {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8);
        if (n > remaining() / sizeof(T)) fail(what);
        bytes(out, n * sizeof(T), what);
        if constexpr (std::endian::native != std::endian::little) {
            auto* raw = reinterpret_cast<uint8_t*>(out);
            le_array(raw, out, n);
        }
    }

    // A count for a list whose elements take at least element_size bytes each:
    // fails when it is negative or would need more bytes than are left.
    int32_t count(size_t element_size, const char* what);

    uint64_t offset() const { return offset_; }
    uint64_t remaining() const { return size_ - offset_; }
    const std::string& name() const { return name_; }

    [[noreturn]] void fail(const char* what) const;

  private:
    BinaryReader(FileHandle file, std::string name);
    void require(size_t n, const char* what) const;
    size_t available() const { return window_begin_ + window_size_ - offset_; }
    void fill(const char* what);
    void read_direct(uint8_t* out, size_t n, const char* what);

    std::string name_;
    std::optional<FileHandle> file_;
    std::vector<uint8_t> buffer_;  // file mode: read-ahead window
    const uint8_t* data_ = nullptr;
    uint64_t window_begin_ = 0;  // offset of data_[0] in the source
    size_t window_size_ = 0;
    uint64_t offset_ = 0;
    uint64_t size_ = 0;
};

}  // namespace umo
