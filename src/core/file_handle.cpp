#include "core/file_handle.h"

#include <sys/stat.h>
#include <sys/types.h>

#include "core/error.h"

namespace umo {

// A directory opens for reading too, and claims a length of 2^63 - 1 bytes;
// a pipe or a device would block or never end. Only plain files are read.
FileHandle FileHandle::open_read(const std::string& path) {
    FileHandle f(std::fopen(path.c_str(), "rb"));
    struct stat st;
    if (!f.file_ || fstat(fileno(f.file_.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
        throw file_open_error(path);
    }
    f.size_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return f;
}

bool FileHandle::seek(uint64_t offset) {
    return fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) == 0;
}

size_t FileHandle::read(void* out, size_t n) {
    return std::fread(out, 1, n, file_.get());
}

}  // namespace umo
