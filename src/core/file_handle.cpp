#include "core/file_handle.h"

#include <sys/types.h>

#include "core/error.h"

namespace umo {

FileHandle FileHandle::open_read(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw file_open_error(path);
    return FileHandle(f);
}

uint64_t FileHandle::size() {
    uint64_t size = 0;
    if (fseeko(file_.get(), 0, SEEK_END) == 0) {
        const off_t end = ftello(file_.get());
        size = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    seek(0);
    return size;
}

bool FileHandle::seek(uint64_t offset) {
    return fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) == 0;
}

size_t FileHandle::read(void* out, size_t n) {
    return std::fread(out, 1, n, file_.get());
}

}  // namespace umo
