#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace umo {

// What stands at a path when it is not a regular file: "a directory",
// "a FIFO", "a device", "a socket"; "" for a regular file or nothing at all.
// Symbolic links are followed.
std::string non_file_kind(const std::string& path);

// What tells that a file has been written since: its length and the time of
// its last change, in nanoseconds.
struct FileStamp {
    uint64_t size = 0;
    int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what stands at path (links followed); nothing when nothing does.
std::optional<FileStamp> file_stamp(const std::string& path);

// An open file for reading, closed with the object.
class FileHandle {
  public:
    // Fails with the file-open error naming path when it cannot be opened or
    // is no plain file (a directory, a pipe, a device). Never blocks: a FIFO
    // without a writer is refused like any other.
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
