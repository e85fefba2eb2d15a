#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace umo {

// A file written beside its target and renamed over it once complete and
// flushed, so that a full disk or a crash never leaves a cut-off file where a
// good one stood. A symbolic link at the target is replaced, not written
// through; a directory, FIFO or device there is refused. Until commit the
// target is untouched, and the temporary file goes with the object.
class FileOutput {
  public:
    // Fails with "Cannot create file" naming path.
    explicit FileOutput(const std::string& path);
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Fail with "Cannot write file" naming the target and why; the file then
    // ends where the last successful flush left it, so that a failed write
    // leaves no part of its bytes behind.
    void write(const void* data, size_t n);
    void write(std::string_view text) { write(text.data(), text.size()); }
    void flush();
    // Flushes the data to the disk and renames the file over the target.
    // Writes after it go on into the file now at the target.
    void commit();

    const std::string& path() const { return path_; }

  private:
    [[noreturn]] void fail(int error);

    std::string path_;
    std::string temp_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    uint64_t flushed_ = 0;  // bytes in the file after the last good flush
    uint64_t pending_ = 0;  // bytes written since
};

// Writes the bytes to path through a FileOutput.
void write_file_atomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace umo
