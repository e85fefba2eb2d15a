#include "core/file_io.h"

#include "core/error.h"
#include "core/file_handle.h"
#include "core/text.h"

namespace umo {

namespace {

[[noreturn]] void too_large(const std::string& path, uint64_t max_bytes) {
    throw Error("Cannot read file \"" + path + "\": it is larger than " +
                std::to_string(max_bytes / kMiB) + " MiB.");
}

}  // namespace

std::vector<uint8_t> read_file_bytes(const std::string& path, uint64_t max_bytes) {
    FileHandle f = FileHandle::open_read(path);
    if (f.size() > max_bytes) too_large(path, max_bytes);
    // One read into a buffer of the file's length; a file that grows meanwhile
    // or reports no length is read on in steps to its end, as far as the bound.
    std::vector<uint8_t> data(f.size());
    data.resize(f.read(data.data(), data.size()));
    const uint64_t unreported_end = f.size() + kMaxUnreportedBytes;
    uint8_t chunk[1 << 16];
    size_t n;
    while ((n = f.read(chunk, sizeof chunk)) > 0) {
        if (data.size() + n > max_bytes) too_large(path, max_bytes);
        if (data.size() + n > unreported_end) {
            throw Error("Cannot read file \"" + path + "\": it holds more than " +
                        std::to_string(kMaxUnreportedBytes / kMiB) +
                        " MiB beyond the length it reports.");
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

std::vector<std::string> read_text_lines(const std::string& path, uint64_t max_bytes) {
    return text_lines(read_file_bytes(path, max_bytes));
}

}  // namespace umo
