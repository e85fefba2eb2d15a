#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace umo {

// An open file for reading, closed with the object.
class FileHandle {
  public:
    // Fails with the file-open error naming path when it cannot be opened or
    // is no plain file (a directory, a pipe, a device).
    static FileHandle open_read(const std::string& path);

    // The file's length in bytes when it was opened.
    uint64_t size() const { return size_; }
    // False when the position cannot be set.
    bool seek(uint64_t offset);
    // How many of n bytes could be read.
    size_t read(void* out, size_t n);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    explicit FileHandle(std::FILE* f) : file_(f) {}
    std::unique_ptr<std::FILE, Closer> file_;
    uint64_t size_ = 0;
};

}  // namespace umo
