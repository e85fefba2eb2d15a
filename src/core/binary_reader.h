#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace umo {

// Little-endian reader over a file (buffered, front to back) or a memory block.
// Every read checks that the bytes are there; a short read fails with the
// source's name, the byte offset and what was being read.
class BinaryReader {
public:
    // Opens the file; fails with the file-open error when it cannot.
    static BinaryReader open_file(const std::string& path);
    // Reads from memory that outlives the reader.
    BinaryReader(const uint8_t* data, size_t size, std::string name);

    BinaryReader(BinaryReader&&) noexcept;
    BinaryReader& operator=(BinaryReader&&) noexcept;
    ~BinaryReader();

    int32_t i32(const char* what);
    uint32_t u32(const char* what);
    double f64(const char* what);
    uint8_t u8(const char* what);
    // A one-byte boolean: true only when the byte is 1.
    bool boolean(const char* what);
    // A 256-byte text field: length byte, then up to 255 Windows-1252 characters.
    std::string text256(const char* what);
    void bytes(void* out, size_t n, const char* what);
    void skip(size_t n, const char* what);

    // A count for a list whose elements take at least element_size bytes each:
    // fails when it is negative or would need more bytes than are left.
    int32_t count(size_t element_size, const char* what);

    uint64_t offset() const { return offset_; }
    uint64_t remaining() const { return size_ - offset_; }
    const std::string& name() const { return name_; }

    [[noreturn]] void fail(const char* what) const;

private:
    BinaryReader() = default;
    void require(size_t n, const char* what);
    void fill();

    std::string name_;
    std::FILE* file_ = nullptr;
    std::vector<uint8_t> buffer_;  // file mode: read-ahead window
    const uint8_t* data_ = nullptr;
    size_t window_begin_ = 0;  // offset of data_[0] in the source
    size_t window_size_ = 0;
    uint64_t offset_ = 0;
    uint64_t size_ = 0;
};

}  // namespace umo
