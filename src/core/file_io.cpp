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
    const std::vector<uint8_t> data = read_file_bytes(path);
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(decode_text_line(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace umo
