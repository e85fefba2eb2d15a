#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo {

// The most a reader takes in whole, by kind of file. No real file of a kind
// comes near its bound; a larger one is refused before anything is allocated.
constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr uint64_t kMaxWholeFile = 1024 * kMiB;  // images, sounds, OBJ files, JSON
constexpr uint64_t kMaxTextFile = 64 * kMiB;     // messages.txt, input records
constexpr uint64_t kMaxPackFile = 4096 * kMiB;   // textures.ums
// The most a file yields beyond the length it reports when opened: a kernel
// file that reports none (/proc/self/pagemap would give gigabytes), or one
// written meanwhile.
constexpr uint64_t kMaxUnreportedBytes = 64 * kMiB;

// The whole file; fails with the file-open error naming it, or when it holds
// more than max_bytes, or more than kMaxUnreportedBytes beyond its length.
std::vector<uint8_t> read_file_bytes(const std::string& path, uint64_t max_bytes = kMaxWholeFile);

// The lines of a text file, as text_lines gives them.
std::vector<std::string> read_text_lines(const std::string& path,
                                         uint64_t max_bytes = kMaxTextFile);

}  // namespace umo
