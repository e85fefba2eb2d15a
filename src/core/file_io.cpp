#include "core/file_io.h"

#include "core/file_handle.h"
#include "core/text.h"

namespace umo {

std::vector<uint8_t> read_file_bytes(const std::string& path) {
    FileHandle f = FileHandle::open_read(path);
    // One read into a buffer of the file's length; a file that is not a
    // regular one (or grows meanwhile) is read on in steps to its end.
    std::vector<uint8_t> data(f.size());
    data.resize(f.read(data.data(), data.size()));
    uint8_t chunk[1 << 16];
    size_t n;
    while ((n = f.read(chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
    return data;
}

std::vector<std::string> read_text_lines(const std::string& path) {
    return text_lines(read_file_bytes(path));
}

}  // namespace umo
